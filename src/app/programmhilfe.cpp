/*
 * Holds the desktop program's help text and builds its manual page from it. Because the manual
 * page embeds the same string, the --help output and the manual page cannot disagree.
 */
#include "app/programmhilfe.h"

namespace umbrix {

// The file locations listed here are the ones Programmverzeichnis and the map loader use. If
// either of them changes, this text must change too, since nothing ties them together.
std::string UmbrixHilfe() {
    return "Usage: umbrix [FILE.umx]\n"
           "       umbrix --help\n"
           "\n"
           "Computes the sun's position and designs sundials: site and year, the dial kind and its\n"
           "parameters, the drawing, its printout to scale and its HP-GL and DXF files; sunrise, sunset,\n"
           "twilight and moon times, sun positions, the equation of time and the declination as tables\n"
           "and graphs, in German and English. umbrix-cli does the same calculations without a window.\n"
           "\n"
           "  FILE.umx     open this dial data file once the settings file has been read\n"
           "  --help       show this text\n"
           "The options Qt reads for every program (-platform NAME, -style NAME, -reverse, ...) are\n"
           "taken too.\n"
           "\n"
           "Files: the settings file umx.ini, the window places and the last dial data files\n"
           "(umbrix-fenster.ini) and the own date lines (umx_days.ini) live beside the program when\n"
           "umx.ini is there or files can be created there, otherwise in $XDG_CONFIG_HOME/umbrix\n"
           "(~/.config/umbrix); \"umbrix-cli config --dir\" prints the folder. The map files\n"
           "coastUmx.dat and GrenzenUmx.dat are looked for beside the program and in ../share/umbrix.\n";
}

// The version and date come from the build, through umbrix-handbuch. The empty members stay empty
// because the help text carries all the options, and the manual page refers to umbrix-cli(1) for
// the command-line tool.
Handbuch UmbrixHandbuch(const std::string& version, const std::string& datum) {
    return Handbuch{
        "umbrix",         "sun positions and sundial design", version, datum, UmbrixHilfe(), {}, {},
        {"umbrix-cli(1)"}};
}

} // namespace umbrix
