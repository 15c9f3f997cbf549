#pragma once

// Small classes of the tests' own, with members of every shape the game binds for its
// scripts (no argument, int, float, bool, strings, three ints, mixed pairs; const, noexcept and
// virtual members; list results), plus a few that record or misbehave on purpose.

#include "core/WorldMutex.h"
#include "missions/scripting/ScriptState.h"

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

class ToyCrew {
public:
    virtual ~ToyCrew() = default;

    virtual std::string describe() const { return "crew"; }
    virtual void addLine(const std::string& text) { lines.push_back("crew:" + text); }

    int getCount() const { return count; }
    void setCount(int value) { count = value; }
    int pickByDifficulty(int easy, int medium, int hard) const
    {
        return difficulty == 0 ? easy : difficulty == 1 ? medium : hard;
    }
    std::string detailOf(int member, std::string key) { return std::to_string(member) + ":" + key; }
    void adjustSensors(float amount, std::string reason)
    {
        sensors += amount;
        lastReason = reason;
    }
    float getSensors() const noexcept { return sensors; }
    bool setFlag(bool on) noexcept
    {
        flag = on;
        return flag;
    }
    std::vector<int> aliveCrew() const { return alive; }
    std::vector<std::string> crewNames() const { return names; }

    // Record the argument they were given, as text, so a table of cases can compare it.
    void takeInt(int value) { lastArgument = std::to_string(value); }
    void takeFloat(float value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        lastArgument = text;
    }
    void takeBool(bool value) { lastArgument = value ? "true" : "false"; }
    void takeString(std::string value) { lastArgument = value; }
    void takeIntAndString(int member, const std::string& text) { lastArgument = std::to_string(member) + " " + text; }

    void fail(const std::string& kind)
    {
        if (kind == "runtime") {
            throw std::runtime_error("reactor breach");
        }
        if (kind == "range") {
            throw std::out_of_range("no crew member 7");
        }
        if (kind == "other") {
            throw 42;
        }
    }

    // Notes whether the world mutex was held by the calling thread during the call.
    void probeLock()
    {
        lockHeldDuringCall = worldMutex && worldMutex->heldByThisThread();
        ++calls;
    }

    int tick() { return ++ticks; }
    bool keepRunning() const { return !told.load(); }

    int count = 0;
    int difficulty = 1;
    float sensors = 2.0f;
    bool flag = false;
    std::string lastReason;
    std::vector<std::string> lines;
    std::vector<int> alive;
    std::vector<std::string> names;
    std::string lastArgument = "untouched";
    WorldMutex* worldMutex = nullptr;
    bool lockHeldDuringCall = false;
    int calls = 0;
    std::atomic<int> ticks{0};
    std::atomic<bool> told{false};
};

class ToyLeader : public ToyCrew {
public:
    std::string describe() const override { return "leader"; }
    void addLine(const std::string& text) override { lines.push_back("leader:" + text); }
};

// A second bound type, to show that objects of one type are refused as another.
class ToyShip {
public:
    int getFuel() const { return fuel; }
    int fuel = 30;
};

// Binds every member of ToyCrew under the type name "Toy".
inline Scripting::UserType<ToyCrew> bindToyCrew(Scripting::ScriptState& state)
{
    auto type = state.addType<ToyCrew>("Toy");
    type.method("describe", &ToyCrew::describe)
        .method("addLine", &ToyCrew::addLine)
        .method("getCount", &ToyCrew::getCount)
        .method("setCount", &ToyCrew::setCount)
        .method("pick", &ToyCrew::pickByDifficulty)
        .method("detailOf", &ToyCrew::detailOf)
        .method("adjustSensors", &ToyCrew::adjustSensors)
        .method("getSensors", &ToyCrew::getSensors)
        .method("setFlag", &ToyCrew::setFlag)
        .method("aliveCrew", &ToyCrew::aliveCrew)
        .method("crewNames", &ToyCrew::crewNames)
        .method("takeInt", &ToyCrew::takeInt)
        .method("takeFloat", &ToyCrew::takeFloat)
        .method("takeBool", &ToyCrew::takeBool)
        .method("takeString", &ToyCrew::takeString)
        .method("takeIntAndString", &ToyCrew::takeIntAndString)
        .method("fail", &ToyCrew::fail)
        .method("probeLock", &ToyCrew::probeLock)
        .method("tick", &ToyCrew::tick)
        .method("keepRunning", &ToyCrew::keepRunning);
    return type;
}
