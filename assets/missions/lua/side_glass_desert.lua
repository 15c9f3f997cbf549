-- Glass Desert: sand fused to glass by old impacts, clear crystal for the sensors, and the storms.
return run(function()
    head("GLASS DESERT")
    sys("SCAN", "Surface: silica glass, 80 percent. Wind 40 km/h and rising from the west.")
    say("The ground is green-black glass in sheets and ripples, cracked like river ice. Where the old "
        .. "craters cooled slowest, clear crystal stands up out of it in columns taller than the shuttle.")
    say("On the western horizon the sky has gone the colour of sand.")
    local n = named("Nim Astery")
    if n >= 0 then
        say(cname(n) .. " ruffles and will not settle: \"Two hours. Less. It will be a bad one.\"")
    end
    say("What does the farwatch do with the time before the storm?")
    local a = ask({ "Cut crystal for the sensors", "Shelter and wait out the storm" })
    if a == 1 then
        local m = med()
        say(cname(m) .. " takes the saw to the nearest column while the wind begins to sing in the glass.")
        if check(m, "physical", 8, { "Strong", "Tough" }, { "Weak" }) then
            say("The column comes down in clean lengths, and the farwatch is aboard before the sand arrives.")
            sensors(0.5, "glass desert lenses")
            blank()
            say("Through the new lenses the stars look a little nearer.")
        else
            say("The cut goes slowly, and the storm arrives first. The farwatch spends the night in the "
                .. "shuttle, eating, while the sand scours the windows white.")
            food(-M())
            blank()
            say("The desert keeps its crystal. The farwatch comes home with sand in every seam.")
        end
    else
        say("The farwatch pulls the shuttle into the lee of a crystal column and waits. The storm roars "
            .. "all night; in the morning the dunes have moved.")
        local x = anyone()
        gift(x, "glass_rose")
        say("Half buried by the door, " .. cname(x) .. " finds a flower of fused sand, petals thin as paper.")
    end
    finish()
end)
