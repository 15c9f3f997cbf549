#pragma once

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <gtest/gtest.h>

#include <string>

// A JSON document written in a test as text (a parse failure fails the test), and a value
// written back on one line as the saves store it, without the line end, to compare as text.
inline Json::Value parseJsonText(const std::string& text)
{
    Json::Value value;
    EXPECT_TRUE(Json::Reader().parse(text, value)) << text;
    return value;
}

inline std::string compactJson(const Json::Value& value)
{
    std::string text = Json::FastWriter().write(value);
    text.pop_back(); // its line end
    return text;
}
