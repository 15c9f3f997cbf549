-- Micrometeoroid Squall: grit dead ahead. It can happen again, so it stays in the pool, and it
-- is told a little differently each time, since a voyage meets it many times.
local function pick(lines) return lines[roll() % #lines + 1] end

return run(function()
    head("MICROMETEOROID SQUALL")
    local kind = roll() % 3 + 1
    sys("SENSORS", ({
        "Dust cloud ahead. Grain speed a hundred kilometres a second. Contact in four minutes.",
        "Debris stream across the course: what is left of a comet, ground fine. Contact in three minutes.",
        "Grit as fine as sand, thin and very wide, too wide to steer round. Contact in five minutes.",
    })[kind])
    say(({
        "Each grain is smaller than a seed. At this speed each one hits like a bullet.",
        "Nothing in it is bigger than a grain of rice. Nothing in it needs to be.",
        "On the scopes it is only a faint haze. On the hull it will sound like hail on a tin roof.",
    })[kind])
    say(pick({
        "The crew straps in and looks to you.",
        "The crew goes to stations without being asked, and waits for your word.",
        "Someone starts counting down under their breath. Everyone else straps in.",
    }))
    say("How do you take it?")
    local a = ask({ "Turn the shields into it", { text = "Outrun it (needs 3 fuel)", locked = ship:getFuel() < 3 },
                    "Patch as it hits" })
    if a == 1 then
        say(pick({
            "The Duvi turns her shields into the cloud. They glow, and thin, and hold.",
            "The shields take the storm head on. For a long minute they shine like a second hull.",
        }))
        shields(-10)
        if ship:getShields() <= 0 then
            say("The shields give out. The last of the grit rings on the hull.")
            hull(-10)
        end
    elseif a == 2 then
        say(pick({
            "The drive burns hard and the cloud falls behind.",
            "You open the drive wide. The cloud's edge grazes the stern and is gone.",
        }))
        fuel(-3)
    else
        local x = best("physical")
        say(pick({
            cname(x) .. " runs the corridors with a patch kit while the hull rings like a bell.",
            cname(x) .. " goes from hiss to hiss with a sealant gun, following the frost on the walls.",
        }))
        if check(x, "physical", 8, { "Strong", "Tough" }, {}) then
            say("Every hole is sealed before the air notices. Nothing is lost.")
        else
            say(pick({ "There are more holes than hands.", "The holes come faster than the patches." }))
            storm(10)
        end
    end
    if ENDED then return end
    say(pick({
        "Then the cloud is behind you, and space is empty again.",
        "The last grains tick off the hull, and then there is only the hum of the drive.",
        "The haze thins behind you to nothing. The crew unstraps, one by one.",
    }))
    finish(false)
end)
