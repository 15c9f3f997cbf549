#pragma once

#include <string>
#include <vector>

// The word lists of the random name generator, as read from "crew_creator/randomNames.json".
struct NameLists {
    std::vector<std::string> maleFirstNames;   // "FirstMale"
    std::vector<std::string> femaleFirstNames; // "FirstFemale"
    std::vector<std::string> lastNames;        // "LastNames"
};

// What reading the name-list bytes gave. The lists keep whatever was read before a problem.
struct NameListReadResult {
    NameLists lists;
    // The text is not a valid JSON document (see platform/JsonFileReader.h); `parseErrors` says
    // why, and the lists stay empty.
    bool parseFailed = false;
    std::string parseErrors;
    // The document or one of its elements had a shape the lists cannot take (a top level that is
    // no object, an element that is an array or an object); the lists after it stay empty.
    bool shapeFailed = false;
};

// Reads the name lists from the bytes of the file. Never throws; every input gives a result.
// Elements become text as the JSON library prints them: a string unchanged, null as "", a number
// as its decimal text, a boolean as "true" or "false". A missing key, or one holding a single
// value instead of an array, adds nothing. Other keys are ignored; order and duplicates are kept.
NameListReadResult readNameLists(const std::string& bytes);

// Reads the name-list file at `path` and writes its problems to the run log. A missing or
// unreadable file reads as empty text (so it is reported as a parse failure).
NameLists loadNameLists(const std::string& path);
