-- Bonefield: rows of giant fossils on a desert plain, older than anything Earth grew.
return run(function()
    head("BONEFIELD")
    say("The wind has stripped the sand from a plain of bones. Ribs arch over the shuttle like the "
        .. "frames of ships, and skulls the size of houses lie in rows, all facing the same way.")
    sys("SCAN", "Mineralised bone. Age: six hundred million years, give or take.")
    say("There is nothing alive on this world now, not even lichen. There was once, and it was big.")
    say("The farwatch walks between the ribs in silence. The wind in them sounds like breathing.")
    say("Between the great skeletons lie small ones, close beside them, as if they had been walking together.")
    say("Whatever they were, they were here first. What do you advise?")
    local a = ask({ "Study them", "Grind bone for the hydroponics" })
    if a == 1 then
        local e = eng()
        say(cname(e) .. " spends the day in the jaws of the largest skull, measuring.")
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
        if check(e, "mental", 8, { "Scientist", "Observant" }, {}) then
            say("Under the jaw lies a tooth that came loose long ago. " .. cname(e) .. " brings it back "
                .. "wrapped in a jacket.")
            gift(e, "fossil_tooth")
            blank()
            say("The measurements go into the Duvi's records under a question nobody on Earth thought to ask: "
                .. "who walked here, when nothing on Earth had bones yet?")
        else
            blank()
            say("The measurements come to nothing. The farwatch goes back aboard with nothing but awe.")
        end
    else
        say("The farwatch breaks up a fallen rib and grinds it to meal. The hydroponic beds drink it up.")
        food(3 * M())
        blank()
        say("It feels wrong, and it feeds the crew. The beans do not mind.")
    end
    finish()
end)
