-- Bonefield: rows of giant fossils on a desert plain, older than anything Earth grew.
return run(function()
    head("BONEFIELD")
    say("The wind has stripped the sand from a plain of bones. Ribs arch over the shuttle like the "
        .. "frames of ships, and skulls the size of houses lie in rows, all facing the same way.")
    sys("SCAN", "Mineralised bone. Age: four hundred million years, give or take.")
    local v = named("Vudara Doviz")
    local i = named("Ilse Cordane")
    if v >= 0 and i >= 0 then
        say(cname(v) .. ": \"A migration. They died walking.\" " .. cname(i) .. ": \"A flood. They died "
            .. "floating.\" Neither will give way, and both take notes.")
    elseif v >= 0 then
        say(cname(v) .. " walks the rows, counting, and says it must have been a migration.")
    elseif i >= 0 then
        say(cname(i) .. " reads the bones' spectra and says it must have been a flood.")
    end
    say("Whatever they were, they were here first. What do you advise?")
    local a = ask({ "Study them", "Grind bone for the hydroponics" })
    if a == 1 then
        local e = eng()
        say(cname(e) .. " spends the day in the jaws of the largest skull, measuring.")
        if check(e, "mental", 8, { "Scientist", "Observant" }, {}) then
            say("Under the jaw lies a tooth that came loose long ago. " .. cname(e) .. " brings it back "
                .. "wrapped in a jacket.")
            gift(e, "fossil_tooth")
        else
            say("The measurements come to nothing. The farwatch goes back aboard with nothing but awe.")
        end
    else
        say("The farwatch breaks up a fallen rib and grinds it to meal. The hydroponic beds drink it up.")
        food(2 * M())
    end
    blank()
    say("Behind the shuttle the skulls go on facing the way they faced before there was an Earth.")
    finish()
end)
