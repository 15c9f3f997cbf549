-- Hull Breach: a pressure alarm in the holds. It can happen again, so it stays in the pool, and
-- it opens in a different place each time, since a voyage meets it many times.
local function pick(lines) return lines[roll() % #lines + 1] end

return run(function()
    head("HULL BREACH")
    local where = roll() % 3 + 1
    sys("HULL", ({
        "Pressure falling in the aft hold. A crack in the outer plating.",
        "Pressure falling in the starboard stores bay. A seam has opened along a weld.",
        "Pressure falling in the cargo spine. Something small went straight through.",
    })[where])
    say(({
        "The air is going out with a thin whistle. The food stores are in the next section.",
        "Frost is creeping along the inside of the bay in a straight line. The food stores are stacked "
            .. "against that wall.",
        "Two neat holes, in and out, each the width of a finger. The food stores sit between them.",
    })[where])
    say("How do you seal it?")
    local a = ask({ "Seal it by hand", "Vent the section and seal it" })
    if a == 1 then
        local x = best("physical")
        say(pick({
            cname(x) .. " braces against the wind and forces a plate over the breach.",
            cname(x) .. " drags a patch plate through the rushing air and leans on it with all "
                .. their(x) .. " weight.",
        }))
        if check(x, "physical", 8, { "Strong", "Tough" }, { "Weak" }) then
            say(pick({
                "The whistle stops. The breach is small and the patch holds.",
                "The patch seats first time. The gauges climb back to green.",
            }))
            hull(-2)
        else
            say(pick({
                "The plate slips twice before it holds. The breach has spread by then.",
                "The patch tears loose once, and the wind takes a strip of plating with it.",
            }))
            hull(-10)
        end
    else
        say(pick({
            "The hatch closes and the section empties into space. Some of the stores go with it.",
            "You seal the hatches and let the section blow. Crates tumble out into the dark.",
        }))
        hull(-6)
        if ENDED then return end
        food(-M())
    end
    if ENDED then return end
    say(({
        "The aft hold is sealed again.",
        "The stores bay holds its air again.",
        "The cargo spine holds its air again.",
    })[where])
    finish(false)
end)
