#pragma once

#include <fstream>
#include <streambuf>
#include <string>

// A plain-text log whose every line reaches its file as soon as the line is ended, so that a
// crash takes none of it along. The file is opened, created empty, in its folder at the first
// output or flush: a program names the folder first (the working folder otherwise), so that
// only its logs move when the working folder cannot take them.
class LogFile : public std::ofstream {
public:
    explicit LogFile(std::string name);

    // The folder of the file; too late once it is open.
    void setFolder(const std::string& folder);

private:
    // Hands the file each finished line; opens it at the first.
    class LineBuffer : public std::streambuf {
    public:
        explicit LineBuffer(LogFile& log) : log(log) {}

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize length) override;
        int sync() override;

    private:
        std::filebuf* file();

        LogFile& log;
    };

    std::string name;
    std::string folder;
    LineBuffer lines{*this};
};
