// Printing lines of text in a fixed-pitch font, page after page.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <QFont>

class QPainter;
class QPrinter;

namespace umbrix {

/// A printer text job that stays open between writes: each write continues below the lines written
/// before, on the same page while it has room, until the job is ended and the last page comes out.
class Textdruck {
public:
    /// Lines go to `drucker` in the fixed-pitch face `schrift` at `punkte` points.
    explicit Textdruck(QPrinter& drucker, const char* schrift = "Courier", double punkte = 11);
    /// Ends an open job.
    ~Textdruck();
    Textdruck(const Textdruck&) = delete;
    Textdruck& operator=(const Textdruck&) = delete;

    /// Whether a job has been begun and not yet ended.
    bool Offen() const;
    /// Writes `zeilen`, beginning a job when none is open; false when the printer cannot start or a
    /// page cannot be begun (the job is then abandoned).
    bool Schreiben(const std::vector<std::string>& zeilen);
    /// The size of the lines written from now on.
    void Groesse(double punkte);
    /// Ends an open job, which ejects its page; false when the printer reports a failure. Without an
    /// open job nothing happens and the result is true.
    bool Beenden();

private:
    QPrinter& drucker_;
    QFont font_;
    std::unique_ptr<QPainter> maler_;
    double y_ = 0;
};

/// Prints `zeilen` on `drucker` in the fixed-pitch face `schrift` at `punkte` points as one job of its
/// own. False when the printer cannot start or a page cannot be begun.
bool ZeilenDrucken(QPrinter& drucker, const std::vector<std::string>& zeilen, const char* schrift = "Courier",
                   double punkte = 11);

/// Prints a table whose first `kopf` lines are set at 11 points and the rest at 9, as one job.
bool TabelleDrucken(QPrinter& drucker, const std::vector<std::string>& zeilen, std::size_t kopf);

} // namespace umbrix
