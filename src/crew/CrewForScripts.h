#pragma once

#include <string>

// What mission scripts may ask of the crew and do to it, through the global "charMgr". The
// crew declares it and its manager (CharacterManager) implements it, so the missions' script
// host binds every member under its own name without an adapter between them. A crew
// number n is a 0-based index into the landing party; members that died during the mission
// keep their numbers. Called on the script thread while the world mutex is held.
class CrewForScripts {
public:
    virtual ~CrewForScripts() = default;

    virtual std::string getCharDetail(int n, const std::string& key) = 0;
    virtual int getCharAttr(int n, const std::string& attribute) = 0;
    virtual std::string getCharName(int n) = 0;
    virtual std::string getCharColoredName(int n) = 0;
    virtual int getRandomCrewByPronoun(const std::string& pronoun) = 0;
    virtual std::string getNominativePronoun(int n) = 0;
    virtual std::string getObliquePronoun(int n) = 0;
    virtual std::string getPossesivePronoun(int n) = 0;
    virtual std::string getGender(int n) = 0;
    virtual int getEng() = 0;
    virtual int getMed() = 0;
    virtual int getLead() = 0;
    virtual int getCrewByName(const std::string& name) = 0;
    virtual int getCrewTraits(const std::string& trait) = 0;
    virtual bool getCharTrait(int n, const std::string& trait) = 0;
    virtual void giveMemento(int n, const std::string& memento) = 0;
    virtual bool hasMemento(int n, const std::string& memento) = 0;
    virtual int randomCrew() = 0;
    virtual int leastAttr(const std::string& attribute) = 0;
    virtual int mostAttr(const std::string& attribute) = 0;
    virtual int totalAttr(const std::string& attribute) = 0;
    virtual int crewWithMost(const std::string& attribute) = 0;
    virtual int crewWithLeast(const std::string& attribute) = 0;
    virtual int depCrewLeft() = 0;
    virtual void newCrew(const std::string& name) = 0;
    virtual int randomCrewIgnoringCrew(int k) = 0;
    virtual int depCrewTotal() = 0;
    virtual bool crewOnShipLeft() = 0;
    virtual bool crewIsAlive(int n) = 0;
};
