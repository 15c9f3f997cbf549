-- The Hermit of Cinder: an old man who left Brightwater and never said why.
return run(function()
    head("THE HERMIT OF CINDER")
    say("Lava glows in the cracks of a black plain. In the lee of a vent stands a hut of welded hull "
        .. "plate, pipes running from the rock into its walls.")
    sys("SCAN", "One heat signature. Human. Old.")
    say("Behind the hut, under a roof of cloudy glass, grow beans, a lemon tree and three apricot "
        .. "saplings, warmed by the vent.")
    say("He meets the farwatch at the door with a cup of something hot and does not invite them in. "
        .. "He left Brightwater in year twenty, he says, and that is all he says about it.")
    say("A radio on his shelf is tuned to the fleet's band. It has been silent since the colony's "
        .. "last call. He leaves it on.")
    say("He will not come aboard. He has his garden and his vent, and it is enough.")
    say("His cheeks are hollow. He could use a meal that he did not grow himself. What do you advise?")
    local poor = ship:getFood() < M()
    local a = ask({ { text = "Leave him supplies (needs a meal's worth of food)", locked = poor },
                    { text = "Trade with him (needs a meal's worth of food)", locked = poor },
                    "Wish him well and go" })
    if a == 1 then
        food(-M())
        local d = named("Darud Zorud")
        if d >= 0 then
            say("The old man stares at " .. cname(d) .. " for a long moment, then sits down on his step.")
            say("He knew Temi from when she was small. She was twenty when he left. As a child she used to "
                .. "steal his apricots, he says, and he let her.")
            say(cname(d) .. " sits down beside him. You leave the two of them alone with the lava "
                .. "for an hour.")
            say(cname(d) .. " comes back carrying a letter addressed to anyone from Brightwater.")
            gift(d, "hermit_letter")
            blank()
            say(cname(d) .. " reads it twice on the way up, then folds it in with the photograph.")
            finish()
            return
        else
            local l = lead()
            say("He takes the crate without a word, then goes inside and comes back with a folded letter.")
            say("\"For anyone from Brightwater. If you ever meet one.\" He gives it to " .. cname(l) .. ".")
            gift(l, "hermit_letter")
        end
    elseif a == 2 then
        say("He has tanks of gas from the vents, and little to eat. The trade is quick.")
        food(-M())
        fuel(12)
        say("He counts the rations twice and nods once. At the door he almost says something, and "
            .. "then does not.")
    else
        say("The Duvi has nothing to spare. He nods as if he had expected as much, and closes the door.")
    end
    blank()
    say("When the shuttle lifts, he is already back in his garden, and does not look up.")
    finish()
end)
