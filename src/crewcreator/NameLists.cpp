#include "crewcreator/NameLists.h"

#include "crewcreator/CreatorFileReader.h"
#include "platform/JsonFileReader.h"
#include "platform/LoggerManager.h"

#include <json/value.h>

#include <exception>
#include <stdexcept>

namespace {

// Appends the text of every element of `root[key]`. Throws on an element without a text form.
void appendList(const Json::Value& root, const char* key, std::vector<std::string>& list)
{
    const Json::Value& values = root[key];
    for (const Json::Value& element : values) {
        list.push_back(element.asString());
    }
}

} // namespace

NameListReadResult readNameLists(const std::string& bytes)
{
    NameListReadResult result;
    // The same checks as every other JSON file of the game: a torn, doubled or mis-encoded file
    // gives no names at all rather than a part of them.
    const Qor::JsonReadResult parsed = Qor::parseJsonText(bytes);
    if (!parsed.ok) {
        result.parseFailed = true;
        result.parseErrors = "The name lists " + parsed.error + "\n";
        return result;
    }
    const Json::Value& root = parsed.value;
    // A document that is just null gives three empty lists without complaint.
    if (root.isNull()) {
        return result;
    }
    try {
        if (!root.isObject()) {
            throw std::runtime_error("the name lists must be one JSON object");
        }
        appendList(root, "FirstMale", result.lists.maleFirstNames);
        appendList(root, "FirstFemale", result.lists.femaleFirstNames);
        appendList(root, "LastNames", result.lists.lastNames);
    } catch (const std::exception&) {
        result.shapeFailed = true;
    }
    return result;
}

NameLists loadNameLists(const std::string& path)
{
    const NameListReadResult result = readNameLists(readCreatorFile(path, Qor::FileKind::NameList).value_or(std::string()));
    if (result.parseFailed) {
        getStarlog() << result.parseErrors << "Could not parse character file " << path
                     << " it will not be loaded!\n";
    }
    if (result.shapeFailed) {
        getStarlog() << "Failed to load randomNames file: " << path << std::endl;
    }
    return result.lists;
}
