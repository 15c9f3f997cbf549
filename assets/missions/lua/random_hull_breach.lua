-- Hull Breach: an alarm in the aft hold. It can happen again, so it stays in the pool.
return run(function()
    head("HULL BREACH")
    sys("HULL", "Pressure falling in the aft hold. A crack in the outer plating.")
    say("The air is going out with a thin whistle. The food stores are in the next section.")
    say("How do you seal it?")
    local a = ask({ "Seal it by hand", "Vent the section and seal it" })
    if a == 1 then
        local x = best("physical")
        say(cname(x) .. " braces against the wind and forces a plate over the crack.")
        if check(x, "physical", 8, { "Strong", "Tough" }, { "Weak" }) then
            say("The whistle stops. The crack is small and the patch holds.")
            hull(-2)
        else
            say("The plate slips twice before it holds. The crack has spread by then.")
            hull(-10)
        end
    else
        say("The hatch closes and the section empties into space. Some of the stores go with it.")
        hull(-6)
        if ENDED then return end
        food(-M())
    end
    if ENDED then return end
    say("The aft hold is sealed again.")
    finish(false)
end)
