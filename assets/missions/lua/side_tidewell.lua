-- Tidewell: a moon whose sea leaves every six hours and leaves its food behind.
return run(function()
    head("TIDEWELL")
    say("The shuttle sets down on wet black rock. Twenty minutes ago it was the floor of a sea.")
    sys("SCAN", "Tide retreating at four metres an hour. Return in five hours and forty minutes.")
    say("The water has gone to the horizon and left the rock streaming. A giant planet fills half "
        .. "the sky, and it is what pulls the sea away.")
    say("The sea has left its pools full: shellfish, long silver weed, small bright things that "
        .. "burrow when a shadow falls on them.")
    local d = named("Direriv Ideza")
    if d >= 0 then
        say(cname(d) .. " goes down into the first pool and stays there, colours washing over " .. their(d)
            .. " skin, happier than anyone has seen " .. him(d) .. ".")
    end
    say("Birds, or something like them, walk the pools on stilt legs and take no notice of the farwatch at all.")
    say("The tide will turn in a few hours. What do you advise?")
    local a = ask({ "Fish the tide pools", "Chart the currents" })
    if a == 1 then
        local m = med()
        say(cname(m) .. " leads the farwatch from pool to pool with a net and a sack.")
        if check(m, "physical", 8, { "Cephalopod", "Strong" }, { "Weak" }) then
            say("The sacks fill faster than the farwatch can carry them. In the last pool " .. cname(m)
                .. " finds a pearl the size of a thumbnail.")
            food(4 * M())
            gift(m, "tide_pearl")
        else
            say("The rocks are slick and the catch is quick. Half the sacks come back empty.")
            food(2 * M())
        end
        say("The galley smells of the sea for days.")
    else
        say("The farwatch sets buoys along the channels and times the water's return.")
        sensors(0.25, "Tidewell current charts")
        say("Charts of a tide this size teach the sensors how a gravity well pulls on everything near it.")
    end
    blank()
    say("The sea comes back in a white line across the rock, fast as a running child, just as the "
        .. "shuttle lifts.")
    finish()
end)
