-- Wanderer Crossing: the dark stray, close enough to scan. It comes again until all five of
-- Dovir's questions about it are answered, so it is told a little differently each time.
local function answered()
    for step = 0, 4 do
        if not has("dovir_transsolarobject_research_" .. step) then return false end
    end
    return true
end

local function pick(lines) return lines[roll() % #lines + 1] end

return run(function()
    head("WANDERER CROSSING")
    local kind = roll() % 3 + 1
    sys("NAV", ({
        "The Wanderer crosses your course. Closest pass: eleven thousand kilometres.",
        "The Wanderer, rising through the plane of this system. Closest pass: six thousand kilometres.",
        "The Wanderer, low across the bow and falling sunward. Closest pass: nine thousand kilometres.",
    })[kind])
    say(({
        "A dark, long stone, tumbling end over end. It came from another sun and it is not stopping.",
        "Long and dark, it turns once every few hours. Thin jets of vapour break from its sunward side.",
        "It passes in front of a star, and for a moment the star goes out.",
    })[kind])
    say("Matching its course for a proper scan will cost fuel.")
    say("Do you follow it?")
    local a = ask({ { text = "Match course and scan (needs 3 fuel)", locked = ship:getFuel() < 3 }, "Let it go" })
    if a == 1 then
        fuel(-3)
        if not research("transsolarobject") then
            say("The scan adds nothing to what Dovir's questions have already asked.")
        end
    else
        say(pick({
            "The Wanderer tumbles on into the dark. It will not pass this close again soon.",
            "You let it go. It does not notice, and will not pass this close again soon.",
        }))
    end
    finish(answered())
end)
