-- Ostrel's Grave: the first colony ship on the ice, and the first sign that Drake 77 is not
-- where Dovir charted it.
return run(function()
    head("OSTREL'S GRAVE")
    say("The Ostrel lies broken in three across the ice. Between the landing site and the hull runs "
        .. "a field of crevasses, blue and bottomless.")
    sys("SCAN", "No heat signatures. The distress beacon runs on its last cell.")
    say("How do you cross?")
    local a = ask({ "Cross the crevasses on foot",
                    { text = "Fly the shuttle low over the field (needs 3 fuel)", locked = ship:getFuel() < 3 } })
    if a == 1 then
        local m = med()
        if check(m, "physical", 8, { "Tough", "Athlete", "Strong" }, { "Weak", "Reckless" }) then
            say(cname(m) .. " picks the way from ridge to ridge, and the farwatch follows in "
                .. their(m) .. " steps.")
        else
            -- Someone behind the medic slips; alone, the medic does.
            local x = m
            if alive() > 1 then x = other(m) end
            say("The ice gives way under " .. cname(x) .. ".")
            if check(x, "physical", 6, { "Lucky", "Strong" }, { "Weak" }) then
                say(cname(x) .. " catches the lip of the crevasse and climbs out.")
            else
                injure(x, "<charName> fell into the ice beneath the Ostrel and could not be brought back up.")
                if ENDED then return end
            end
        end
    else
        fuel(-3)
        say("You hold the shuttle a few metres above the field and set the farwatch down by the hull.")
    end

    head("-- THE WRECK --")
    say("The crew sit frozen at their stations. The ship's mind is long dead, but one screen is still lit:")
    say("\"LONG-RANGE IMAGE OF DRAKE 77 DOES NOT MATCH CHARTER. REPLOTTING TO NEAREST CANDIDATE--\"")
    say("The moon's night is coming. There is time for two tasks.")
    local options = { "Recover the flight recorder", "Salvage the frozen stores", "Lay the Ostrel's crew to rest" }
    local b = ask(options)
    for round = 1, 2 do
        if b == 1 then
            local e = eng()
            if check(e, "mental", 9, { "Scientist", "Mechanic", "Observant" }, { "Distracted" }) then
                give("ostrel_blackbox")
                gift(e, "ostrel_blackbox_chip")
                say(cname(e) .. " brings the recorder back to life long enough to read it.")
                say("The Ostrel's telescopes saw Drake 77 a fraction of a degree from where Dovir charted it, \"as if "
                    .. "the light had been bent on the way\", and not the world the charter promised.")
                say("Its mind gave up on Drake 77 and turned for the nearest candidate: this moon. It went "
                    .. "down on the ice.")
            else
                say("The recorder's memory shatters in the cold as " .. cname(e) .. " lifts it free.")
            end
        elseif b == 2 then
            local meals = 3 * M()
            if withTrait("Farmer") >= 0 then
                meals = meals + M()
                say(cname(withTrait("Farmer")) .. " knows which sealed crates kept.")
            end
            food(meals)
            local g = withTrait("Gluttonous")
            if g >= 0 then
                say(cname(g) .. " eats a frozen ration on the spot, fifty years past its date.")
            end
        else
            local l = lead()
            giftAll("ostrel_crew_tag")
            local sefa = named("Sefa Marrow")
            if sefa >= 0 then
                say(cname(sefa) .. " goes from couch to couch and reads each tag aloud, the way she once answered "
                    .. "calls: one at a time, all the way through.")
            end
            if check(l, "social", 7, { "Empathic", "Counselor", "Polite" }, {}) then
                say(cname(l) .. " speaks over the ice: \"You came first, and you came farthest. We will "
                    .. "finish the road.\"")
            else
                say("The farwatch takes the crew's tags and closes the hatch on them. The words do not come.")
            end
        end
        if round == 1 then
            say("The light on the ice is going. Time for one more task.")
            b = askAgain()
        end
    end
    blank()
    say("The farwatch leaves the Ostrel to the dark.")
    finish()
end)
