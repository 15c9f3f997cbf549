-- The Cradle: a nursery module of the Caskwright, cut loose and drifting.
return run(function()
    head("THE CRADLE")
    say("The module turns slowly end over end. Stencilled on its flank, half burnt away: "
        .. "\"CASKWRIGHT -- NURSERY 2\".")
    sys("SCAN", "Two hundred embryo pods. Power failed in most. Eleven still cold.")
    say("The docking clamps were cut from inside. Whoever let it go did it on purpose, and in a hurry.")
    say("Inside, the pods stand in rows like bottles in a cellar. Each is labelled with a name "
        .. "somebody chose and never used.")
    say("A mobile of paper stars hangs over the nurse's station, turning in the air from the shuttle's lock.")
    say("A child's blanket is folded on the nurse's chair, as if she meant to come back.")
    say("The eleven cold pods could travel with the seed vault. What do you advise?")
    local a = ask({ "Salvage the embryo stock that survived", "Hold a service" })
    local m = med()
    if a == 1 then
        say(cname(m) .. " works down the row with a portable cooler, lifting each pod by hand.")
        if check(m, "physical", 9, { "Surgeon", "Cautious" }, { "Reckless", "Addicted" }) then
            give("cradle_embryos")
            say("All eleven come across warm-side down and still frozen. The seed vault has room.")
            say("Eleven names go into the Duvi's manifest, under the Caskwright's.")
        else
            say("A seal cracks on the transfer. One by one the pods' lights turn amber, then go out.")
            say(cname(m) .. " stays beside them until the last one does.")
        end
        gift(m, "cradle_blanket")
        say(cname(m) .. " takes the blanket from the nurse's chair on the way out.")
    else
        say("The farwatch stands among the pods and reads the names aloud, all two hundred of them.")
        say("It takes most of an hour. Nobody hurries.")
        say("Then the lights are switched off, and the module is left to turn in the dark.")
        giftAll("cradle_blanket")
        say("Each of them takes a blanket from the nursery's shelves.")
    end
    blank()
    say("The Caskwright went on without its children, and never said where.")
    finish()
end)
