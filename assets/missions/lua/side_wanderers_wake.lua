-- Wanderer's Wake: an icy moon dusted by the Wanderer's trail, the first of its evidence.
return run(function()
    head("WANDERER'S WAKE")
    sys("SCAN", "Surface dust: isotope ratios foreign to this system. One fresh crater, 40 m.")
    say("A dark stripe runs across the moon's white face from one horizon to the other, as if someone had "
        .. "drawn a line with a sooty thumb.")
    say("The dust fell last year from the Wanderer, a dark stray that tumbles between the stars and belongs "
        .. "to none of them. Frost has not buried it yet.")
    say("Where does the farwatch look?")
    local a = ask({ "Sample the fresh dust on the ridge", "Core the crater where a fragment struck" })
    while a == 1 do
        local m = med()
        if check(m, "physical", 7, { "Athlete", "Strong" }, { "Weak" }) then
            say(cname(m) .. " works up the ridge on crampons and comes back with six sealed jars of the dark.")
            if research("transsolarobject") == nil then
                say("Dovir's questions about the Wanderer are answered already. The sample cells go in the "
                    .. "tanks instead.")
                fuel(3)
            end
            break
        end
        say("The ridge slides under " .. cname(m) .. ", who rides it to the bottom in a cloud of frost, "
            .. "bruised and swearing and empty-handed.")
        say("The ridge will not take another climb. Where else?")
        a = askAgain()
    end
    if a == 2 then
        local e = eng()
        say(cname(e) .. " sets the drill at the crater's heart, where a piece of the Wanderer went in.")
        if check(e, "mental", 9, { "Mechanic", "Scientist" }, {}) then
            say("The core comes up striped: this moon's ice, then a finger's width of something older.")
            if research("transsolarobject") == nil then
                say("Dovir's questions about the Wanderer are answered already. The core's clean ice goes "
                    .. "in the tanks instead.")
                fuel(3)
            end
            fuel(9)
        else
            say("The drill jams a metre down. Freeing it costs the shuttle more than the moon gives back.")
            fuel(-2)
        end
    end
    blank()
    say("The dark stripe falls away beneath you. Next year the frost will have covered it.")
    finish()
end)
