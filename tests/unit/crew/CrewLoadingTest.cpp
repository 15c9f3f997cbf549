/*
 * Checks how CharacterManager fills its character pool from built-in and mod files, builds the
 * crew picture index, loads the colour palette once per run, and deletes a mod character's file
 * from disk. Each test lays out a temporary CrewWorld of assets and mod folders and then
 * constructs a manager; the pool is already filled when construction ends. LogCapture records the
 * lines written for files that are left out or refused. The deletion tests surround the mod
 * characters folder with packs, symbolic links and unwritable folders, then check both the
 * returned outcome and what remains on disk. One helper runs a deletion in a forked child under
 * reduced privileges so that permission bits take effect.
 */
#include "crew/CharacterManager.h"
#include "crew/CrewImageIndex.h"
#include "core/CrewPalette.h"
#include "platform/Folders.h"
#include "support/CrewFixtures.h"
#include "support/LogCapture.h"
#include "support/TinyPng.h"
#include "crew/CrewJson.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Names are kept in pool order, so comparisons check order as well as membership.
std::vector<std::string> poolNames(const CharacterManager& manager)
{
    std::vector<std::string> names;
    for (const Character& member : manager.characterPool) {
        names.push_back(member.name());
    }
    return names;
}
} // namespace

TEST(CrewLoading, PoolHoldsBuiltInsThenModsAndLeavesOutUnusableFiles)
{
    CrewWorld world;
    LogCapture log;
    world.asset("char/b.json", characterJson("Bea"));
    world.asset("char/a.json", characterJson("Ada", R"("secret":true)"));
    world.asset("char/broken.json", "{");
    world.asset("char/nameless.json", R"({"sprites":["x.png"]})");
    world.asset("char/pictureless.json", R"({"name":"Ghost"})");
    world.asset("char/notes.txt", characterJson("Text"));
    world.modCharacter("z/zed.json", characterJson("Zed"));
    world.modCharacter("m/mia.json", characterJson("Mia"));
    world.modCharacter("loose.json", characterJson("Loose"));
    world.modCharacter("m/deeper/deep.json", characterJson("Deep"));
    world.modCharacter("dotted.folder/dot.json", characterJson("Dot"));
    world.modCharacter("bad/bad.json", R"({"name":"Bad","sprites":["x.png"],"TimesDeployed":"lots"})");

    CharacterManager manager;
    // Built-ins come first (a.json before b.json), then mods in path order (bad, m, z). Left out
    // are broken JSON, files without a name or picture, non-JSON files, and mod files that sit
    // loose in the characters folder or in nested or dotted folders. Bad's unreadable counter does
    // not keep it out of the pool.
    EXPECT_EQ(poolNames(manager), (std::vector<std::string>{"Ada", "Bea", "Bad", "Mia", "Zed"}));
    EXPECT_EQ(manager.secretCount, 1);
    EXPECT_FALSE(manager.characterPool[0].isMod);
    EXPECT_EQ(manager.characterPool[0].loadedFilename, "char/a.json");
    EXPECT_TRUE(manager.characterPool[3].isMod);
    EXPECT_EQ(manager.characterPool[3].loadedFilename, "m/mia.json");
    // Each left-out file is logged with its full path and a reason. Unparsable JSON reports the
    // same "no name" reason as a file that lacks one.
    EXPECT_TRUE(log.contains("Leaving out character file " + world.root().string() + "/assets/char/nameless.json: it has no name"));
    EXPECT_TRUE(log.contains("pictureless.json: it has no picture"));
    EXPECT_TRUE(log.contains("broken.json: it has no name"));

    // Four of the five pool entries reach the roster, led by Bea rather than the secret Ada. A
    // second generate replaces the roster instead of adding to it.
    manager.generate();
    ASSERT_EQ(manager.crewRoster.size(), 4u);
    EXPECT_EQ(manager.crewRoster[0].name(), "Bea");
    manager.generate();
    EXPECT_EQ(manager.crewRoster.size(), 4u);
}

TEST(CrewLoading, ACharacterWhoseEmbeddedPictureDoesNotDecodeIsLeftOutWithTheReason)
{
    CrewWorld world;
    LogCapture log;
    // Builds a mod character whose only picture is base64 text under imageBinary.
    const auto embedded = [](const std::string& name, const std::string& bytes) {
        return R"({"name":")" + name + R"(","imageBinary":")" + Crew::toBase64(bytes) + R"("})";
    };
    // Only the first file carries a whole PNG. The others hold plain words, the first 30 bytes of
    // a PNG, and text that is not base64 at all.
    world.modCharacter("good/good.json", embedded("Good", tinyPngBytes()));
    const std::string text = world.modCharacter("text/text.json", embedded("Text", "just some words"));
    const std::string cut = world.modCharacter("cut/cut.json", embedded("Cut", tinyPngBytes().substr(0, 30)));
    world.modCharacter("garbled/garbled.json", R"({"name":"Garbled","imageBinary":"%%%%"})");

    CharacterManager manager;
    EXPECT_EQ(poolNames(manager), (std::vector<std::string>{"Good"}));
    // Each bad picture is logged exactly once, and the reason tells a non-PNG from a damaged PNG.
    EXPECT_EQ(log.count("Leaving out character file " + text +
                        ": its embedded picture cannot be shown (the picture is not a PNG)"), 1);
    EXPECT_EQ(log.count("Leaving out character file " + cut +
                        ": its embedded picture cannot be shown (the picture is a damaged PNG that cannot be decoded)"), 1);
    EXPECT_TRUE(log.contains("garbled.json: its embedded picture cannot be shown"));

    // A crew member of a running game keeps its seat whatever its picture.
    Json::Value section;
    // The same unreadable picture arrives here through a saved section, and fromJson keeps the
    // member although the pool refused it.
    Json::Reader().parse(R"({"Alive":[)" + embedded("Text", "just some words") + R"(],"Dead":[]})", section);
    EXPECT_TRUE(manager.fromJson(section));
    ASSERT_EQ(manager.crewRoster.size(), 1u);
    EXPECT_EQ(manager.crewRoster[0].name(), "Text");
}

TEST(CrewLoading, GenerateEmptiesTheOtherListsAndTheLandingParty)
{
    CrewWorld world;
    world.asset("char/a.json", characterJson("Ada"));
    CharacterManager manager;
    // The first generate gives a roster member 0 from which the selected, dead and deployed lists
    // can be filled before the second generate.
    manager.generate();
    manager.selectedCrew.add(manager.crewRoster[0]);
    manager.deadCrew.add(manager.crewRoster[0]);
    manager.setDeploy(0);
    manager.medIndex = 0;
    // The second generate empties those lists and the landing party, sets medIndex back to -1, and
    // rebuilds a one-member roster from the one-character pool.
    manager.generate();
    EXPECT_TRUE(manager.selectedCrew.empty());
    EXPECT_TRUE(manager.deadCrew.empty());
    EXPECT_TRUE(manager.deployChars.empty());
    EXPECT_EQ(manager.medIndex, -1);
    EXPECT_EQ(manager.crewRoster.size(), 1u);
}

TEST(CrewLoading, ImageIndexSkipsDottedAndDeepFoldersAndKeepsTheFirstName)
{
    CrewWorld world;
    world.asset("general/character_related/characters/ada.png", "a");
    world.asset("general/character_related/zothers/ada.png", "b");
    world.asset("general/character_related/zothers/eve.png", "e");
    world.asset("general/character_related/old.v1/old.png", "o");
    world.asset("general/character_related/loose.png", "l");
    world.asset("general/character_related/characters/deep/deep.png", "d");
    // The index is read only after a manager has been constructed in this world.
    CharacterManager manager;
    const CrewImageIndex& index = Crew::imageIndex();
    const std::string base = world.root().string() + "/assets/general/character_related/";
    // Only pictures one folder deep under character_related are indexed. When two folders hold
    // ada.png, the one in "characters" wins over "zothers". Pictures in dotted folders, deeper
    // folders or loose in the base get an empty path.
    EXPECT_EQ(index.pathOf("ada.png"), base + "characters/ada.png");
    EXPECT_EQ(index.pathOf("eve.png"), base + "zothers/eve.png");
    EXPECT_EQ(index.pathOf("old.png"), "");
    EXPECT_EQ(index.pathOf("loose.png"), "");
    EXPECT_EQ(index.pathOf("deep.png"), "");
    // Folder names come in the same order, and the dotted folder is not among them.
    EXPECT_EQ(index.imageFolderNames, (std::vector<std::string>{"characters", "zothers"}));
}

TEST(CrewLoading, Palette)
{
    const struct {
        const char* label;
        const char* file; // nullptr: no file
        std::vector<sf::Color> colours;
        const char* line;
    } cases[] = {
        {"two colours", R"(["ff0000","00ff7f"])", {sf::Color(255, 0, 0), sf::Color(0, 255, 127)}, ""},
        {"empty array", "[]", {}, ""},
        {"bad element stops", R"(["0a0b0c",{},"ffffff"])", {sf::Color(10, 11, 12)}, "Failed to load colours file: "},
        {"missing file", nullptr, {}, "Could not parse colours file "},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        CrewWorld world;
        LogCapture log;
        if (row.file != nullptr) {
            world.asset("general/character_related/character_colors.json", row.file);
        }
        // Clearing colorsLoaded lets each row read its own file; otherwise the first row's load
        // would stand for all of them.
        CharacterManager::colorsLoaded = false;
        CharacterManager::loadColors();
        // Colours are six-digit hex text, so "00ff7f" gives 0, 255, 127. A non-string element
        // stops reading and keeps the colours before it. A missing file leaves the palette empty.
        EXPECT_EQ(Qor::crewPalette(), row.colours);
        if (*row.line != '\0') {
            EXPECT_TRUE(log.contains(row.line));
        }
        // Read once per run: a second call changes nothing.
        world.asset("general/character_related/character_colors.json", R"(["123456"])");
        // The file has changed, so an unchanged palette shows loadColors did not read it a second
        // time.
        CharacterManager::loadColors();
        EXPECT_EQ(Qor::crewPalette(), row.colours);
    }
    // Clears the shared palette so later tests start with none.
    Qor::setCrewPalette({});
}

// A folder below "characters/" is a pack: every character file in it is loaded, and the player
// may keep other files there. Deleting one character takes its file only.
TEST(CrewDeletion, RemovesOnlyTheCharactersOwnFileFromItsPack)
{
    CrewWorld world;
    LogCapture log;
    world.asset("char/a.json", characterJson("Ada"));
    const std::string mine = world.modCharacter("pack/mine.json", characterJson("Mine"));
    const std::string sibling = world.modCharacter("pack/sibling.json", characterJson("Sibling"));
    const std::string notes = world.modCharacter("pack/notes.txt", "who is who");
    const std::string alone = world.modCharacter("alone/alone.json", characterJson("Alone"));
    const fs::path outside = world.root() / "precious";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "keep";
    // This link inside the pack points at a folder outside the mod tree; the deletion must neither
    // follow it nor remove it.
    fs::create_directory_symlink(outside, world.modCharactersFolder() / "pack" / "link");

    CharacterManager manager;
    ASSERT_EQ(poolNames(manager), (std::vector<std::string>{"Ada", "Alone", "Mine", "Sibling"}));
    // The pool holds built-in Ada, then the mods in path order (alone, pack/mine, pack/sibling),
    // so index 2 is Mine.
    Character target = manager.characterPool[2];
    ASSERT_EQ(target.filePath, mine);
    // The deletion takes only mine.json. The sibling, the notes, the link and the linked folder
    // stay, Mine leaves the pool, and one removal line is logged.
    const CharacterDeletion outcome = manager.deleteCharacterFromDisk(&target);
    EXPECT_TRUE(outcome.deleted) << outcome.reason;
    EXPECT_FALSE(fs::exists(mine));
    EXPECT_TRUE(fs::exists(sibling));
    EXPECT_TRUE(fs::exists(notes));
    EXPECT_TRUE(fs::is_symlink(world.modCharactersFolder() / "pack" / "link"));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_EQ(poolNames(manager), (std::vector<std::string>{"Ada", "Alone", "Sibling"}));
    EXPECT_EQ(log.count("Removing character from " + mine), 1);

    // A character alone in its folder leaves no empty folder behind.
    Character lone = manager.characterPool[1];
    ASSERT_EQ(lone.filePath, alone);
    // With Mine gone, Alone is now index 1, and its folder goes along with its file.
    EXPECT_TRUE(manager.deleteCharacterFromDisk(&lone).deleted);
    EXPECT_FALSE(fs::exists(world.modCharactersFolder() / "alone"));
    EXPECT_EQ(poolNames(manager), (std::vector<std::string>{"Ada", "Sibling"}));
}

TEST(CrewDeletion, RemovesTheFolderWhenTheHomeIsBehindALinkOrThePathHoldsDotDot)
{
    CrewWorld world;
    // HOME now runs through a symbolic link, so the mod folder path built from it passes through
    // the link.
    fs::create_directory_symlink(world.root() / "home", world.root() / "linked-home");
    ScopedEnv linkedHome("HOME", (world.root() / "linked-home").c_str());
    world.modCharacter("ada/ada.json", characterJson("Ada"));
    world.modCharacter("bo/bo.json", characterJson("Bo"));
    world.modCharacter("keep/keep.json", characterJson("Keep"));
    const std::string characters = Qor::getModFolder() + "characters/";

    CharacterManager manager;
    ASSERT_EQ(poolNames(manager), (std::vector<std::string>{"Ada", "Bo", "Keep"}));
    ASSERT_EQ(manager.characterPool[0].filePath, characters + "ada/ada.json") << "read through the link";
    // One path is stored as the pool stores it; the other climbs out with ".." and back in with
    // ".". Both must still resolve to a character's own folder and be deleted.
    for (const std::string& path : {characters + "ada/ada.json", characters + "../characters/bo/./bo.json"}) {
        Character victim = crewMember("Victim");
        victim.filePath = path;
        const CharacterDeletion deletion = manager.deleteCharacterFromDisk(&victim);
        EXPECT_TRUE(deletion.deleted) << path << ": " << deletion.reason;
    }
    EXPECT_FALSE(fs::exists(world.modCharactersFolder() / "ada"));
    EXPECT_FALSE(fs::exists(world.modCharactersFolder() / "bo"));
    EXPECT_EQ(poolNames(manager), (std::vector<std::string>{"Keep"}));
}

namespace {

// Runs `act` in a child process, as an unprivileged user when the tests run as root (permission
// bits do not stop root), and answers the text the child handed back.
std::string inUnprivilegedChild(const fs::path& tree, const std::function<std::string()>& act)
{
    // kNobody is the user and group id the child switches to when the tests run as root.
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        // lchown changes the links themselves rather than their targets. The whole tree, links
        // included, passes to the unprivileged user without touching anything the links point at.
        for (const auto& entry : fs::recursive_directory_iterator(tree)) {
            lchown(entry.path().c_str(), kNobody, kNobody);
        }
        chown(tree.c_str(), kNobody, kNobody);
    }
    int channel[2];
    if (pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    // After fork the child works on its own copy of the parent's memory. Changes that act makes to
    // objects stay in the child, and only the text written to the pipe comes back.
    const pid_t child = fork();
    if (child == 0) {
        // Each side closes the pipe end it does not use. The parent's read loop ends only once
        // every write end is closed.
        close(channel[0]);
        // Exit code 2 means the privileges could not be dropped, and 3 that the answer was not
        // written whole. _exit skips the exit handlers the child inherited.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(2);
        }
        const std::string answer = act();
        const ssize_t written = write(channel[1], answer.data(), answer.size());
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 3);
    }
    close(channel[1]);
    std::string answer;
    char buffer[256];
    // Reads until end of file, which comes when the child exits and its write end closes.
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    // Waiting reaps the child. A nonzero exit code or a death by signal fails the test.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed: " << status;
    return answer;
}

} // namespace

TEST(CrewDeletion, AFileThatCannotBeRemovedIsKeptAndTheReasonIsAnswered)
{
    CrewWorld world;
    const std::string mine = world.modCharacter("mine/mine.json", characterJson("Mine"));
    const std::string picture = world.modCharacter("mine/portrait.png", "picture");
    CharacterManager manager;
    ASSERT_EQ(manager.characterPool.size(), 1u);
    const Character target = manager.characterPool[0];
    // The character's folder cannot be written: its file cannot go.
    const fs::path folder = fs::path(mine).parent_path();
    // With owner read and execute only, the folder can be listed and entered, but nothing in it
    // can be removed.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    // The deletion runs in the child so the permission bits hold even when the tests run as root.
    const std::string answer = inUnprivilegedChild(world.root(), [&] {
        const CharacterDeletion outcome = manager.deleteCharacterFromDisk(&target);
        return std::string(outcome.deleted ? "deleted" : "kept") + "|" + outcome.reason;
    });
    // Write permission comes back before the checks, so the folder can be cleared afterwards
    // whether they pass or not.
    fs::permissions(folder, fs::perms::owner_all);

    // The answer must begin with "kept|" and carry the system's "Permission denied" text as its
    // reason.
    EXPECT_EQ(answer.rfind("kept|", 0), 0u) << answer;
    EXPECT_NE(answer.find("Permission denied"), std::string::npos) << answer;
    EXPECT_TRUE(fs::exists(mine)) << "nothing of the character may be lost";
    EXPECT_TRUE(fs::exists(picture));
    // The mod characters folder holds only the character's own folder, so nothing new was created
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(world.modCharactersFolder()), fs::directory_iterator()), 1)
        << "nothing left beside it";
}

TEST(CrewDeletion, RefusesEveryPathOutsideAModCharactersOwnFolder)
{
    CrewWorld world;
    LogCapture log;
    const std::string builtIn = world.asset("char/a.json", characterJson("Ada"));
    const std::string other = world.modCharacter("other/other.json", characterJson("Other"));
    const fs::path characters = world.modCharactersFolder();
    world.modCharacter("loose.json", characterJson("Loose"));
    world.modCharacter("a/b/deep.json", characterJson("Deep"));
    // alias links to a real character folder, and escape links to a folder outside the mod tree.
    // Paths through either must be refused.
    fs::create_directory_symlink(characters / "other", characters / "alias");
    const fs::path elsewhere = world.root() / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "x.json") << characterJson("X");
    fs::create_directory_symlink(elsewhere, characters / "escape");

    CharacterManager manager;
    // The refused paths are an empty path, a built-in asset, a file loose in the characters
    // folder, one two folders deep, paths through either link, a file outside the mod tree, and a
    // ".." path that leads out of it.
    const std::string refused[] = {
        "",
        builtIn,
        (characters / "loose.json").string(),
        (characters / "a/b/deep.json").string(),
        (characters / "alias/other.json").string(),
        (characters / "escape/x.json").string(),
        (elsewhere / "x.json").string(),
        (characters / "../../elsewhere/x.json").string(),
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        Character victim = crewMember("Victim");
        victim.filePath = path;
        const CharacterDeletion deletion = manager.deleteCharacterFromDisk(&victim);
        EXPECT_FALSE(deletion.deleted);
        EXPECT_FALSE(deletion.reason.empty());
        // Each refusal logs one line naming the path, the mod folder and the same reason handed
        // back to the caller.
        EXPECT_TRUE(log.contains("Tried to delete character without the mod folder in it. Path: " + path
                                 + " Mod folder path: " + Qor::getModFolder() + " (" + deletion.reason + ")"));
    }
    // A null character is refused as well.
    EXPECT_FALSE(manager.deleteCharacterFromDisk(nullptr).deleted);
    EXPECT_TRUE(fs::exists(builtIn));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(characters / "loose.json"));
    EXPECT_TRUE(fs::exists(characters / "a/b/deep.json"));
    EXPECT_TRUE(fs::exists(elsewhere / "x.json"));
    // No removal was attempted for any refused path.
    EXPECT_FALSE(log.contains("Removing character from"));
}
