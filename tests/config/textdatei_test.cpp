/*
 * Checks the text file helpers. DateiErsetzen decides by what the name points to. It replaces a
 * regular file and leaves no .tmp behind, and it writes through a symlink so the link stays a
 * link. It refuses a folder, and it writes into a pipe only while some process reads it.
 * Dateiersatz splits the write into Vorbereiten, which puts the bytes aside, and Einsetzen; an
 * ersatz dropped before Einsetzen leaves the target untouched and removes its bytes. DieselbeDatei
 * compares two names of possibly missing files, RegulaereDatei reports why a path is refused, and
 * ZeilenLesen caps input at kTextdateiGrenze.
 */
#include "config/textdatei.h"
#include "support/temp_ordner.h"

#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace umbrix {
namespace {

using test::Bytes;
using test::Schreiben;
using test::TempOrdner;

// Reads everything a writer puts into the pipe at `pfad`, once some writer has opened it.
std::future<std::string> PipeLesen(const std::filesystem::path& pfad) {
    // The reader runs on its own thread because opening a FIFO for reading blocks until a writer
    // opens the other end. The loop ends at end of file, once the writer closes, or on a read
    // error.
    return std::async(std::launch::async, [pfad] {
        const int fd = ::open(pfad.c_str(), O_RDONLY);
        std::string s;
        char puffer[256];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, puffer, sizeof puffer)) > 0;) {
            s.append(puffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return s;
    });
}

// Each row builds "ziel" in a fresh folder and states whether DateiErsetzen writes. It also gives
// what "ziel" must be afterwards and, for a refusal, a piece of the reason.
TEST(DateiErsetzen, WhatTheNamePointsToDecides) {
    struct Fall {
        const char* name;
        void (*vorbereiten)(const std::filesystem::path& ordner); // makes "ziel"
        bool geschrieben;
        std::filesystem::file_type danach; // of "ziel", links not followed
        const char* fehlerteil;            // in the reason when refused
    } const faelle[] = {
        {"a new file is created", [](const auto&) {}, true, std::filesystem::file_type::regular, ""},
        {"a file is replaced", [](const auto& o) { Schreiben(o / "ziel", "alt und lang"); }, true,
         std::filesystem::file_type::regular, ""},
        {"a link keeps pointing to the replaced file",
         [](const auto& o) {
             Schreiben(o / "echt", "alt");
             std::filesystem::create_symlink("echt", o / "ziel");
         },
         true, std::filesystem::file_type::symlink, ""},
        {"a folder is refused", [](const auto& o) { std::filesystem::create_directory(o / "ziel"); }, false,
         std::filesystem::file_type::directory, "not a regular file"},
        {"a pipe nobody reads is refused and stays a pipe",
         [](const auto& o) { ASSERT_EQ(::mkfifo((o / "ziel").c_str(), 0600), 0); }, false,
         std::filesystem::file_type::fifo, "no process reads"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempOrdner ordner;
        f.vorbereiten(ordner.pfad());
        const auto ziel = ordner / "ziel";
        std::string fehler;
        EXPECT_EQ(DateiErsetzen(ziel, "neu", &fehler), f.geschrieben) << fehler;
        // symlink_status does not follow links, so the link row checks that "ziel" is still a
        // symlink after the write.
        EXPECT_EQ(std::filesystem::symlink_status(ziel).type(), f.danach);
        if (f.geschrieben) {
            EXPECT_EQ(Bytes(ziel), "neu");
        } else {
            EXPECT_NE(fehler.find(f.fehlerteil), std::string::npos) << fehler;
        }
        // No temporary file is left behind, whatever happened.
        for (const auto& e : std::filesystem::directory_iterator(ordner.pfad())) {
            EXPECT_NE(e.path().extension(), ".tmp") << e.path();
        }
    }
}

TEST(DateiErsetzen, PipeWithAReaderIsWrittenThrough) {
    TempOrdner ordner;
    const auto ziel = ordner / "pipe";
    ASSERT_EQ(::mkfifo(ziel.c_str(), 0600), 0);
    auto gelesen = PipeLesen(ziel);
    // The reader needs a moment to open its end; until then the writer is told nobody reads.
    std::string fehler;
    bool geschrieben = false;
    // The writer is retried up to 500 times, 2 ms apart, which is about one second. It is refused
    // until the reader has opened its end.
    for (int versuch = 0; versuch < 500 && !geschrieben; ++versuch) {
        geschrieben = DateiErsetzen(ziel, "durch die Leitung", &fehler);
        if (!geschrieben) {
            ::usleep(2000);
        }
    }
    ASSERT_TRUE(geschrieben) << fehler;
    EXPECT_EQ(gelesen.get(), "durch die Leitung");
    // After the write the name is still a FIFO, not a regular file put in its place.
    EXPECT_EQ(std::filesystem::symlink_status(ziel).type(), std::filesystem::file_type::fifo);
}

// Vorbereiten must not touch the target. When the ersatz leaves its scope without Einsetzen, the
// folder holds only "ziel" again. After Einsetzen, "ziel" holds the new bytes and again no second
// file remains.
TEST(Dateiersatz, PreparedBytesTakeThePlaceOnlyWhenPutIn) {
    TempOrdner ordner;
    const auto ziel = ordner / "ziel";
    Schreiben(ziel, "alt");
    {
        Dateiersatz ersatz;
        ASSERT_TRUE(ersatz.Vorbereiten(ziel, "neu"));
        EXPECT_EQ(Bytes(ziel), "alt");
    }
    EXPECT_EQ(Bytes(ziel), "alt") << "never put in place";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1)
        << "the bytes are gone";
    Dateiersatz ersatz;
    ASSERT_TRUE(ersatz.Vorbereiten(ziel, "neu"));
    ASSERT_TRUE(ersatz.Einsetzen());
    EXPECT_EQ(Bytes(ziel), "neu");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1);
}

// DieselbeDatei must be symmetric, so every row is checked in both orders. Names of files that do
// not exist yet are equal only when they spell the same path after "." and ".." are resolved.
TEST(DieselbeDatei, NamesOfOneFileAndOfTwo) {
    TempOrdner ordner;
    Schreiben(ordner / "a", "a");
    Schreiben(ordner / "b", "a");
    std::filesystem::create_symlink(ordner / "a", ordner / "verweis");
    std::filesystem::create_hard_link(ordner / "a", ordner / "zweitname");
    std::filesystem::create_directory(ordner / "unter");
    const std::string o = ordner.pfad().string();
    const struct {
        const char* fall;
        std::string eins, zwei;
        bool gleich;
    } faelle[] = {
        {"one name", o + "/a", o + "/a", true},
        {"another spelling", o + "/a", o + "/unter/../a", true},
        {"a link", o + "/a", o + "/verweis", true},
        {"a hard link", o + "/a", o + "/zweitname", true},
        {"two files of equal content", o + "/a", o + "/b", false},
        {"one file not there yet, spelt two ways", o + "/neu", o + "/./unter/../neu", true},
        {"two files not there yet", o + "/neu", o + "/neu2", false},
        {"one there, one not", o + "/a", o + "/neu", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DieselbeDatei(f.eins, f.zwei), f.gleich) << f.fall;
        EXPECT_EQ(DieselbeDatei(f.zwei, f.eins), f.gleich) << f.fall;
    }
}

TEST(RegulaereDatei, PipesFoldersAndMissingFilesAreNamed) {
    TempOrdner ordner;
    Schreiben(ordner / "datei", "x");
    ASSERT_EQ(::mkfifo((ordner / "pipe").c_str(), 0600), 0);
    std::string grund;
    EXPECT_TRUE(RegulaereDatei(ordner / "datei", &grund));
    // A pipe and the folder "." are both reported as not regular. A missing file gives the
    // system's "No such file" message.
    for (const auto& [name, teil] :
         {std::pair{"pipe", "not a regular file"}, std::pair{".", "not a regular file"},
          std::pair{"fehlt", "No such file"}}) {
        EXPECT_FALSE(RegulaereDatei(ordner / name, &grund)) << name;
        EXPECT_NE(grund.find(teil), std::string::npos) << grund;
    }
}

// resize_file sets sizes exactly at kTextdateiGrenze and one byte beyond it, so the limit itself
// is still accepted. /dev/zero has no file size and never ends, yet it must be refused with the
// same message.
TEST(DateiLesen, InputsAreCappedWithAMessage) {
    TempOrdner ordner;
    const auto gross = ordner / "gross.ini";
    Schreiben(gross, "");
    std::filesystem::resize_file(gross, kTextdateiGrenze + 1);
    const auto passend = ordner / "passend.ini";
    Schreiben(passend, "");
    std::filesystem::resize_file(passend, kTextdateiGrenze);

    struct {
        const char* name;
        std::filesystem::path pfad;
        bool gelesen;
    } const faelle[] = {
        {"one byte beyond the limit", gross, false},
        {"exactly the limit", passend, true},
        {"an endless device", "/dev/zero", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string fehler;
        const auto zeilen = ZeilenLesen(f.pfad, &fehler);
        EXPECT_EQ(zeilen.has_value(), f.gelesen);
        if (!f.gelesen) {
            EXPECT_EQ(fehler, f.pfad.string() + ": larger than 4 MB");
        }
    }
}

} // namespace
} // namespace umbrix
