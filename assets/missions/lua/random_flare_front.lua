-- Flare Front: a star's storm overtakes the Duvi. It comes again until Dovir's two questions
-- about storms are answered, so it is told a little differently each time.
local function answered()
    return has("dovir_coronalmassejection_research_0") and has("dovir_coronalmassejection_research_1")
end

local function pick(lines) return lines[roll() % #lines + 1] end

return run(function()
    head("FLARE FRONT")
    local kind = roll() % 3 + 1
    sys("SENSORS", ({
        "The star behind you has thrown off its corona. The front arrives in six minutes.",
        "A flare on the star astern, the brightest on record. Particle front inbound in four minutes.",
        "The star you left has erupted along a belt of sunspots. The front arrives in eight minutes.",
    })[kind])
    say(({
        "Charged particles, a wall of them, moving at a fraction of the speed of light.",
        "Every rear screen aboard shows the same bright arc, growing.",
        "The radio fills with a roar like surf that grows louder by the minute.",
    })[kind])
    say("Read closely, a storm like this might show itself before it breaks.")
    say("What do you do?")
    local a = ask({ "Measure it as it passes", "Hide behind the shields" })
    if a == 1 then
        local x = best("mental")
        say(pick({
            cname(x) .. " keeps the instruments open as the front hits.",
            cname(x) .. " turns every sensor the Duvi has toward the storm and refuses to blink.",
        }))
        if check(x, "mental", 8, { "Scientist", "Observant" }, {}) then
            if not research("coronalmassejection") then
                say("The readings match what the Duvi already knows about such storms.")
            end
            storm(5)
        else
            say(pick({
                "The instruments burn out one by one. The front does not.",
                "The readings drown in static, and the storm comes through the noise.",
            }))
            storm(15)
        end
        if ENDED then return end
    else
        say(pick({
            "The Duvi turns her shields to the storm and waits.",
            "You put the shields between the crew and the star, and everyone keeps to the inner corridors.",
        }))
        shields(-10)
    end
    say(pick({
        "The front passes. The star behind you is quiet again.",
        "The static on every channel fades to a hiss, and then to nothing.",
        "An hour later the last of the front is past, and the sensors stop flinching.",
    }))
    finish(answered())
end)
