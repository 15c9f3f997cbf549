#pragma once

// A linear attack-decay-sustain-release envelope evaluated at a time since the note's start, for a
// note held `holdSeconds` long. Evaluating by time (not by running state) lets every voice render
// its own span of a buffer independently.
class Adsr {
public:
    Adsr(double attack, double decay, double sustain, double release)
        : attack(attack), decay(decay), sustain(sustain), release(release) {}

    double at(double t, double holdSeconds) const;
    double length(double holdSeconds) const { return holdSeconds + release; }

private:
    double levelWhileHeld(double t) const;

    double attack;
    double decay;
    double sustain;
    double release;
};
