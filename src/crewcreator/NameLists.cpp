#include "crewcreator/NameLists.h"

#include "crewcreator/CreatorFileReader.h"
#include "platform/LoggerManager.h"

#include <json/json.h>

#include <exception>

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
    Json::Value root;
    Json::Reader reader;
    try {
        if (!reader.parse(bytes, root, false)) {
            result.parseFailed = true;
            result.parseErrors = reader.getFormattedErrorMessages();
        }
    } catch (const std::exception& error) {
        // The reader throws instead of answering for a document nested too deeply; nothing of
        // such a file is used.
        result.parseFailed = true;
        result.parseErrors = std::string(error.what()) + "\n";
        root = Json::Value();
    }
    // A null document (nothing could be read) gives three empty lists without complaint.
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
