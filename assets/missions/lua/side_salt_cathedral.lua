-- Salt Cathedral: white spires on a dry sea, and an Avian's view of them from the wind.
return run(function()
    head("SALT CATHEDRAL")
    say("A sea dried out here long ago and left its salt standing: spires a kilometre high, white as "
        .. "bone, ribbed where the water went down year by year.")
    sys("SCAN", "Halite, gypsum, trace potash. Winds at the summits 40 km/h and steady.")
    say("Wind moves between the spires and they ring faintly, like glass. The floor of the old sea "
        .. "is a white plain, crazed into hexagons, that crunches underfoot.")
    say("From orbit the spires looked like frost. From the ground they look built, and nobody aboard "
        .. "can quite say by what.")
    local v = named("Vodido Vavuzo")
    if v >= 0 then
        say(cname(v) .. " counts the spires under " .. their(v) .. " breath, twice, and gets the same "
            .. "number both times, which pleases " .. him(v) .. ".")
    end
    local avian = withTrait("Avian")
    say("Salt cures meat. The summits would show the land for a hundred kilometres. What do you advise?")
    local a = ask({
        { text = "Let an Avian fly the spires (needs an Avian in the farwatch)", locked = avian < 0 },
        "Mine salt to cure meat and fish",
    })
    if a == 1 then
        say(cname(avian) .. " opens " .. their(avian) .. " wings at the foot of the tallest spire and "
            .. "climbs the wind to the top in long slow turns.")
        say("The sensors ride along in " .. their(avian) .. " harness, mapping every ridge below.")
        gift(avian, "salt_feather")
        sensors(0.25, "spire survey")
        say(cname(avian) .. " comes down crusted white and says nothing at all for an hour.")
        say("Then, to nobody in particular: \"The sky cities looked like that. From above.\"")
    else
        say("The farwatch cuts blocks of salt from the foot of a spire and packs the stores in it.")
        food(2 * M())
        say("Meat cured in salt keeps as long as the voyage needs it to.")
        say("The spire is a little shorter where the farwatch worked. It will not notice.")
    end
    finish()
end)
