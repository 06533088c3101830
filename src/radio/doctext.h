// The lines the printed channel list is made of: a title with the document's
// name, the column heading between two rules, and one line per channel in
// use.  Printing adds its own end record and page logic on top.
#pragma once

#include <string>
#include <vector>

#include "ft50.h"

// Longest formatted line: a formatted line is built in a 260-byte buffer, so
// a very long document name is cut there.
constexpr int DOC_TEXT_LINE_MAX = 259;

constexpr const char* DOC_TEXT_RULE =
    "--------------------------------------------------------------------------";
constexpr const char* DOC_TEXT_HEADING = " #    Rx      Tx      CTCSS    Pg S M A/N  Comment";

// docName is the file's name as the program holds it (UTF-8); the lines
// are in Latin-1.
std::vector<std::string> GetDocTextLines(const FT50DATAFILE& doc, const std::string& docName);
