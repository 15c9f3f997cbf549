-- Flarewind Passage: the flare star on both routes, and the shelter of a moon behind its giant.
local FLARE_DEATH = "<charName> was on the surface of a nameless moon when the flare came, and the light took everything."

return run(function()
    head("FLAREWIND PASSAGE")
    local course = has("course_ellison") and "Ellison 2e" or "Drake 77"
    say("The star ahead is swollen and spotted, and the route to " .. course .. " runs right past it. A "
        .. "moon hides behind its gas giant.")
    local nim = named("Nim Astery")
    if nim >= 0 then
        say(cname(nim) .. " feels the front coming hours before the instruments do.")
    end
    sys("SENSORS", "Coronal front building. Arrival within the hour.")
    say("The gas giant is a wall of amber cloud. Its moon is small, airless and scarred, and it is the only "
        .. "shelter for a million kilometres.")
    say("What do you advise?")
    local a = ask({ { text = "Dig in behind the moon and wait it out (needs a meal's worth of food)",
                      locked = ship:getFood() < M() },
                    "Ride the front with shields forward",
                    "Send someone to the surface to measure the eruption" })
    if a == 1 then
        say("The Duvi tucks in behind the moon and waits while the front roars past.")
        food(-M())
        storm(10)
    elseif a == 2 then
        local e = eng()
        -- What was learnt of a star's storms is worth two points here.
        local dc = (has("dovir_coronalmassejection_research_0") or has("dovir_coronalmassejection_research_1"))
            and 7 or 9
        if check(e, "mental", dc, { "Mechanic", "Scientist", "Cautious" }, { "Reckless" }) then
            say(cname(e) .. " sets the shields forward, and the front breaks around the Duvi like water round a prow.")
            storm(5)
            if ENDED then return end
            research("coronalmassejection", 1)
        else
            say("The front hits the shields square.")
            storm(30)
            if ENDED then return end
            shields(-10)
        end
    else
        local m = med()
        local voriv = named("Voriv Oruzez")
        if voriv == m then
            say(cname(m) .. " takes the ridge at a run, as if the moon were one more tower to top.")
        elseif voriv >= 0 then
            say(cname(voriv) .. " talks " .. cname(m) .. " up the ridge over the channel, hold by hold.")
        end
        if check(m, "physical", 10, { "Athlete", "Tough", "Lucky" }, { "Weak", "Reckless" }) then
            say(cname(m) .. " plants the instruments on the ridge and is back aboard before the light arrives.")
            research("coronalmassejection", 0)
            gift(m, "flare_glass")
        else
            say("The flare comes early. " .. cname(m) .. " is still on the ridge when the light arrives.")
            storm(10)
            if ENDED then return end
            injure(m, FLARE_DEATH)
        end
    end
    if ENDED then return end
    say("The front passes. Behind it the star is quiet again, as if nothing had happened.")
    if ship:getHealth() < 40 then
        give("storm_scarred")
        say("The Duvi comes out of the passage scarred from nose to drive.")
    end
    finish()
end)
