-- Siren Moon: a voice calling for help from a moon where nobody has ever landed.
local TAKEN = "<charName> answered a cry for help on a moon where nobody was calling."

return run(function()
    head("SIREN MOON")
    say("The jungle covers the moon from pole to pole, a roof of black leaves that hums in the heat.")
    sys("COMMS", "\"Please. Anyone. Please.\" Human voice, broadcast on the fleet's emergency band.")
    sys("SCAN", "No ships. No wreckage. No heat signatures but the jungle's own.")
    say("The voice is a woman's, young, out of breath. It says the same three words, the same way, "
        .. "every half minute.")
    say("No ship of the fleet came this way. The Duvi checks the charts twice.")
    local h = named("Halden Pryce")
    if h >= 0 then
        say(cname(h) .. ": \"People in trouble never say it the same way twice. That thing heard someone "
            .. "say it once, and kept it.\"")
    end
    say("The voice has not changed in an hour. What do you advise?")
    local a = ask({ "Answer the call", "It is a trick. Fly on." })
    if a == 2 then
        say("The Duvi turns away from the moon.")
        sys("COMMS", "\"Please. Anyone. Please.\"")
        say("The voice follows the ship to the edge of the system, then stops in the middle of a word.")
        say("Nobody aboard sleeps well that night.")
        finish()
        return
    end
    local e = eng()
    say("The shuttle sets down on a clearing of trampled leaves. The voice is very close.")
    say("The jungle is quiet around the clearing, as if everything in it is listening too.")
    if check(e, "mental", 9, { "Observant" }, { "Distracted", "Reckless" }) then
        say(cname(e) .. " sees it first: the voice comes from a throat in the canopy, and the throat "
            .. "belongs to something long and pale that is waiting.")
        say("The farwatch fires first. The thing falls out of the trees and is still.")
        say("Its meat is clean, the scanner says. Nobody wants to think about what it has been eating.")
        food(3 * M())
        gift(e, "siren_husk")
        say(cname(e) .. " keeps its shed skin. The others will not touch it.")
        finish()
        return
    end
    local x = anyone()
    say("The leaves move. Something pale wraps round " .. cname(x) .. " and drags " .. him(x)
        .. " into the jungle.")
    if check(x, "physical", 8, { "Strong", "Tough" }, {}) then
        say(cname(x) .. " tears free and comes crashing back through the leaves, cut and furious.")
        say("The farwatch lifts off at once. The voice calls after them all the way to orbit.")
    else
        if has("med_cache") then
            say("The farwatch follows the drag marks into the leaves and finds " .. cname(x) .. " in a hollow "
                .. "under the roots, torn and barely breathing.")
        end
        injure(x, TAKEN)
        if ENDED then return end
        if alive() > 0 then
            say("The farwatch lifts off. Behind them the voice calls on: \"Please. Anyone.\"")
        else
            say("You bring the shuttle up empty. Behind it the voice calls on: \"Please. Anyone.\"")
        end
    end
    finish()
end)
