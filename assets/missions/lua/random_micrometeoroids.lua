-- Micrometeoroid Squall: grit dead ahead. It can happen again, so it stays in the pool.
return run(function()
    head("MICROMETEOROID SQUALL")
    sys("SENSORS", "Dust cloud ahead. Grain speed a hundred kilometres a second. Contact in four minutes.")
    say("Each grain is smaller than a seed. At this speed each one hits like a bullet.")
    say("The crew straps in and looks to you.")
    say("How do you take it?")
    local a = ask({ "Turn the shields into it", "Outrun it", "Patch as it hits" })
    if a == 1 then
        say("The Duvi turns her shields into the cloud. They glow, and thin, and hold.")
        shields(-10)
        if ship:getShields() <= 0 then
            say("The shields give out. The last of the grit rings on the hull.")
            hull(-10)
        end
    elseif a == 2 then
        say("The drive burns hard and the cloud falls behind.")
        fuel(-3)
    else
        local x = best("physical")
        say(cname(x) .. " runs the corridors with a patch kit while the hull rings like a bell.")
        if check(x, "physical", 8, { "Strong", "Tough" }, {}) then
            say("Every hole is sealed before the air notices. Nothing is lost.")
        else
            say("There are more holes than hands.")
            storm(10)
        end
    end
    if ENDED then return end
    say("Then the cloud is behind you, and space is empty again.")
    finish(false)
end)
