#pragma once

// The check shared by the character and memento file targets: any bytes read as the loader does
// (the crew's parser, then the record's fromJson). Nothing may crash, leak or hang, and a record
// that was read must survive being written for a save and read again unchanged.

#include "FuzzSetup.h"

#include "crew/CrewJson.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace CrewFileTarget {

// `form` gives the written form to compare (two forms that mean the same compare equal).
template <typename Record, typename Form>
int readAndRoundTrip(const std::uint8_t* data, std::size_t size, Form form)
{
    Json::Value document;
    std::string errors;
    if (!Crew::parseJson(std::string(reinterpret_cast<const char*>(data), size), document, errors)) {
        if (errors.empty()) {
            FuzzSetup::fail(); // a refusal always says why
        }
        return 0;
    }
    Record record;
    try {
        record.fromJson(document);
    } catch (const std::exception&) {
        return 0; // refused with a reason, as the loader logs it
    }
    const Json::Value written = record.toJson(true);
    Record reread;
    try {
        reread.fromJson(written);
    } catch (const std::exception&) {
        FuzzSetup::fail(); // what the game wrote, it must read back
    }
    if (form(reread.toJson(true)) != form(written)) {
        FuzzSetup::fail();
    }
    return 0;
}

} // namespace CrewFileTarget
