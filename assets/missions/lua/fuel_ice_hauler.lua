-- Ice Hauler Wreck: a dead freighter with full tanks. Recurs every sector, so it settles the
-- bio-converter's leftovers.
return run(function()
    head("ICE HAULER WRECK")
    if has("cannibal_fuel") then
        take("cannibal_fuel")
        say("The tanks are flushed clean. Nobody asks why.")
    end
    say("The hauler is a long spine of tanks with a cargo of ice lashed to it, turning slowly, its lights "
        .. "long dead.")
    sys("SCAN", "No crew, no power. Main tanks at eighty percent. Ice cargo: nine thousand tonnes.")
    say("The siphon is slow but safe. The ice would be worth more, if it can be cut free.")
    say("What do you take?")
    -- Fuel planets are the Duvi's steady supply, and Hard's slow searches burn the most between them.
    local siphoned = msnMgr:getDiffScale(44, 48, 80)
    local a = ask({ "Siphon the tanks", "Cut the ice cargo loose" })
    if a == 1 then
        say("The farwatch runs a hose between the two ships and waits.")
        fuel(siphoned)
    else
        local x = best("physical")
        say(cname(x) .. " goes out with the cutter to the cargo lashings.")
        if check(x, "physical", 8, {}, {}) then
            say("The ice comes free in one block and the Duvi tows it home.")
            fuel(msnMgr:getDiffScale(60, 66, 100))
        else
            say("A lashing snaps early. The block swings into the Duvi's flank before " .. cname(x)
                .. " can stop it.")
            hull(-5)
            if ENDED then return end
            say("The farwatch settles for the siphon.")
            fuel(siphoned)
        end
    end
    say("The hauler turns on, lighter, towards wherever it was going.")
    finish()
end)
