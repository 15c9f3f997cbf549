// The crew queries of mission scripts. A crew number names a member of the landing party
// (deployChars); dead members keep their numbers until the next mission.
#include "crew/CharacterManager.h"

#include "core/QorText.h"
#include "crew/CrewReports.h"
#include "platform/LoggerManager.h"

#include <cctype>
#include <stdexcept>

namespace {

// Indexed by pronoun part, so pronounPart must only be called with an index from 0 to 2.
const char* const kDefaultPronouns[] = {"They", "Them", "Theirs"};

// Part `index` (0 nominative, 1 oblique, 2 possessive) of the member's pronouns. A detail with
// fewer parts (or an empty part) takes the missing one from "They/Them/Theirs".
std::string pronounPart(const Character& member, std::size_t index)
{
    // Without a "pronouns" detail there are no parts, and every part falls back to the defaults.
    // For "she/her", part 2 answers "Theirs".
    const auto found = member.details.find("pronouns");
    const std::vector<std::string> parts =
        found != member.details.end() ? Qor::splitString(found->second, '/') : std::vector<std::string>();
    if (index < parts.size() && !parts[index].empty()) {
        return parts[index];
    }
    return kDefaultPronouns[index];
}

std::string lowerCase(std::string text)
{
    for (char& c : text) {
        // Each char is cast to unsigned char first, because passing a negative char to tolower is
        // undefined.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The built-in files and the crew creator disagree on the case of pronouns: compare without it.
bool samePronoun(const std::string& a, const std::string& b)
{
    return lowerCase(a) == lowerCase(b);
}

std::string colourTag(const Character& member, const std::string& text)
{
    // With colour components 255, 0, 0 and the text "she", this gives "<c=255,0,0>she</c>".
    return "<c=" + std::to_string(member.color.r) + "," + std::to_string(member.color.g) + "," +
           std::to_string(member.color.b) + ">" + text + "</c>";
}

} // namespace

Character* CharacterManager::deployed(int crewNumber) const
{
    // Only the range is checked; dead members are still returned.
    if (crewNumber < 0 || static_cast<std::size_t>(crewNumber) >= deployChars.size()) {
        return nullptr;
    }
    return deployChars[static_cast<std::size_t>(crewNumber)];
}

Character* CharacterManager::deployedOrWarn(int crewNumber, const char* member) const
{
    Character* found = deployed(crewNumber);
    if (found == nullptr) {
        // deployedOrWarn and deployedOrWarnId both answer null and differ only in the warning
        // text.
        getStarlog() << "Warning: CharacterManager::" << member << ", couldn't find the charNumber!"
                     << " We had deployCharSizeOf:" << deployChars.size() << " Requested char Number: " << crewNumber
                     << std::endl;
    }
    return found;
}

Character* CharacterManager::deployedOrWarnId(int crewNumber, const char* member) const
{
    Character* found = deployed(crewNumber);
    if (found == nullptr) {
        getStarlog() << "Warning: CharacterManager::" << member << ", Couldn't find character with id of: " << crewNumber
                     << std::endl;
    }
    return found;
}

std::string CharacterManager::getCharDetail(int crewNumber, const std::string& key)
{
    Character* member = deployedOrWarn(crewNumber, "getCharDetail");
    return member != nullptr ? member->getDetails(key) : std::string();
}

int CharacterManager::getCharAttr(int crewNumber, const std::string& attribute)
{
    Character* member = deployedOrWarn(crewNumber, "getCharAttr");
    // -1 is the answer when no member has this number.
    return member != nullptr ? member->getAttribute(attribute) : -1;
}

std::string CharacterManager::getCharName(int crewNumber)
{
    Character* member = deployedOrWarn(crewNumber, "getCharName");
    return member != nullptr ? member->name() : std::string();
}

std::string CharacterManager::getCharColoredName(int crewNumber)
{
    Character* member = deployedOrWarn(crewNumber, "getCharColoredName");
    return member != nullptr ? colourTag(*member, member->name()) : std::string();
}

std::string CharacterManager::getNominativePronoun(int crewNumber)
{
    Character* member = deployedOrWarn(crewNumber, "getNominativePronoun");
    // The pronoun getters also answer for dead members.
    return member != nullptr ? colourTag(*member, pronounPart(*member, 0)) : std::string();
}

std::string CharacterManager::getObliquePronoun(int crewNumber)
{
    Character* member = deployedOrWarn(crewNumber, "getObliquePronoun");
    return member != nullptr ? colourTag(*member, pronounPart(*member, 1)) : std::string();
}

std::string CharacterManager::getPossesivePronoun(int crewNumber)
{
    Character* member = deployedOrWarn(crewNumber, "getPossesivePronoun");
    return member != nullptr ? colourTag(*member, pronounPart(*member, 2)) : std::string();
}

std::string CharacterManager::getGender(int crewNumber)
{
    Character* member = deployedOrWarnId(crewNumber, "getGender");
    // Unlike the pronoun getters, this answers "" for a dead member.
    if (member == nullptr || member->dead) {
        return "";
    }
    const std::string nominative = pronounPart(*member, 0);
    // The comparison ignores case, so "He" gives "male". Any other pronoun, including the default
    // "They", gives "nonbinary".
    if (samePronoun(nominative, "he")) {
        return "male";
    }
    if (samePronoun(nominative, "she")) {
        return "female";
    }
    return "nonbinary";
}

int CharacterManager::getRandomCrewByPronoun(const std::string& pronoun)
{
    // Compares against each living member's nominative part, ignoring case; answers -1 when no one
    // matches.
    return pickRandom([&](int, Character& member) { return samePronoun(pronounPart(member, 0), pronoun); });
}

int CharacterManager::getCrewTraits(const std::string& text)
{
    return pickRandom([&](int, Character& member) { return member.hasTrait(text); });
}

bool CharacterManager::getCharTrait(int crewNumber, const std::string& text)
{
    Character* member = deployedOrWarnId(crewNumber, "getCharTrait");
    // A dead member answers false even if it has the trait.
    return member != nullptr && !member->dead && member->hasTrait(text);
}

void CharacterManager::giveMemento(int crewNumber, const std::string& memento)
{
    if (Character* member = deployedOrWarnId(crewNumber, "giveMemento")) {
        // The memento is stamped with the jump count from the reports (0 under the silent default)
        // and with the current mission's name. This also works on dead members.
        member->giveMemento(memento, Crew::reports().jumpCount(), currentMissionName);
    }
}

bool CharacterManager::hasMemento(int crewNumber, const std::string& memento)
{
    Character* member = deployedOrWarnId(crewNumber, "hasMemento");
    return member != nullptr && member->hasMemento(memento);
}

int CharacterManager::getCrewByName(const std::string& name)
{
    // Each newline in the asked-for name becomes a space before the exact comparison.
    std::string wanted = name;
    for (char& c : wanted) {
        if (c == '\n') {
            c = ' ';
        }
    }
    for (std::size_t i = 0; i < deployChars.size(); ++i) {
        // Answers the first living member whose name matches exactly; members without a name are
        // skipped.
        if (!deployChars[i]->dead && deployChars[i]->hasName() && deployChars[i]->name() == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CharacterManager::pickRandom(const std::function<bool(int, Character&)>& qualifies)
{
    std::vector<int> candidates;
    for (std::size_t i = 0; i < deployChars.size(); ++i) {
        // Dead members never qualify, whatever the predicate says.
        if (!deployChars[i]->dead && qualifies(static_cast<int>(i), *deployChars[i])) {
            candidates.push_back(static_cast<int>(i));
        }
    }
    if (candidates.empty()) {
        return -1;
    }
    // With three candidates, a draw of 7 picks candidates[1].
    return candidates[rng() % candidates.size()];
}

int CharacterManager::randomCrew()
{
    // -1 is never a crew number, so every living member qualifies.
    return randomCrewIgnoringCrew(-1);
}

int CharacterManager::randomCrewIgnoringCrew(int crewNumber)
{
    const int picked = pickRandom([crewNumber](int number, Character&) { return number != crewNumber; });
    // This warns only when no living member other than k remains.
    if (picked < 0) {
        getStarlog() << "Warning: CharacterManager::randomCrewIgnoringCrew, Had no crew to randomly return!"
                     << std::endl;
    }
    return picked;
}

int CharacterManager::leastAttr(const std::string& attribute)
{
    // An empty party raises an error rather than answering a value.
    if (deployChars.empty()) {
        throw std::runtime_error("leastAttr: the landing party is empty");
    }
    // Seeding from the first member means dead members count here, unlike in bestLiving.
    int least = deployChars.front()->getAttribute(attribute);
    for (Character* member : deployChars) {
        least = std::min(least, member->getAttribute(attribute));
    }
    return least;
}

int CharacterManager::mostAttr(const std::string& attribute)
{
    // Starting at 0 makes the answer 0 for an empty party or when every value is negative. Dead
    // members are included.
    int most = 0;
    for (Character* member : deployChars) {
        most = std::max(most, member->getAttribute(attribute));
    }
    return most;
}

int CharacterManager::totalAttr(const std::string& attribute)
{
    // Dead members are included; an empty party totals 0.
    int total = 0;
    for (Character* member : deployChars) {
        total += member->getAttribute(attribute);
    }
    return total;
}

// The living member with the highest (or lowest) value, ties to the earliest; -1 when nobody
// in the landing party is alive. A dead member is never the answer.
int CharacterManager::bestLiving(const std::string& attribute, bool highest)
{
    int answer = -1;
    int best = 0;
    for (std::size_t i = 0; i < deployChars.size(); ++i) {
        if (deployChars[i]->dead) {
            continue;
        }
        const int value = deployChars[i]->getAttribute(attribute);
        // best means nothing until a member is chosen, so the first living member always seeds it.
        // The strict comparison keeps the earliest on ties: with values 3, 5, 5, the highest is
        // member 1.
        if (answer < 0 || (highest ? value > best : value < best)) {
            answer = static_cast<int>(i);
            best = value;
        }
    }
    return answer;
}

int CharacterManager::crewWithMost(const std::string& attribute)
{
    return bestLiving(attribute, true);
}

int CharacterManager::crewWithLeast(const std::string& attribute)
{
    return bestLiving(attribute, false);
}

int CharacterManager::getMed()
{
    const Character* holder = deployed(medIndex);
    // The role holder's number is used only while it is in range and alive. Otherwise the living
    // member with the most "mental" answers, e.g. when medIndex is 5 in a party of four.
    return holder != nullptr && !holder->dead ? medIndex : crewWithMost("mental");
}

int CharacterManager::getEng()
{
    const Character* holder = deployed(engIndex);
    // As with getMed, but the fallback uses "physical".
    return holder != nullptr && !holder->dead ? engIndex : crewWithMost("physical");
}

int CharacterManager::getLead()
{
    const Character* holder = deployed(leadIndex);
    // As with getMed, but the fallback uses "social".
    return holder != nullptr && !holder->dead ? leadIndex : crewWithMost("social");
}

int CharacterManager::depCrewLeft()
{
    int living = 0;
    for (Character* member : deployChars) {
        living += member->dead ? 0 : 1;
    }
    return living;
}

int CharacterManager::depCrewTotal()
{
    // This counts dead members too, unlike depCrewLeft.
    return static_cast<int>(deployChars.size());
}

bool CharacterManager::crewOnShipLeft()
{
    // This checks the whole roster, not only the landing party.
    for (const Character& member : crewRoster) {
        if (!member.dead) {
            return true;
        }
    }
    return false;
}

bool CharacterManager::crewIsAlive(int crewNumber)
{
    const Character* member = deployed(crewNumber);
    return member != nullptr && !member->dead;
}
