-- Frozen Chorus: escape pods the Ostrel sent ahead, scattered across the ice of a nameless moon.
return run(function()
    head("FROZEN CHORUS")
    say("The pods lie across the ice in a long line, the way they fell. Wind has drifted snow against "
        .. "their windward sides and polished the other sides to mirrors.")
    sys("SCAN", "Twenty-three pods. No heat signatures. Fuel cells intact in nineteen.")
    say("The Ostrel launched them somewhere on its way, long before it fell, to look ahead for a better "
        .. "world. The pods found this one, which was worse.")
    say("The wind hums across their open vents, each on its own note. Together they make a sound "
        .. "like a choir warming up.")
    say("The cold has kept them as they were. Nobody inside looks afraid; most of them look busy.")
    say("In the nearest pod a man sits with a pad on his knees and a letter half-finished on the screen.")
    say("There are letters in every pod, to people on Earth. What do you advise?")
    local a = ask({ "Recover the letters inside the pods", "Drain the pods' fuel" })
    if a == 1 then
        local m = med()
        say(cname(m) .. " goes from pod to pod in the wind, cutting the hatches and copying every pad.")
        if check(m, "physical", 7, { "Strong", "Tough" }, { "Weak" }) then
            say("By the last pod the pads fill a bag. " .. cname(m) .. " carries it back against "
                .. their(m) .. " chest.")
        else
            say("By the twentieth pod " .. cname(m) .. " cannot feel " .. their(m) .. " fingers. It is a "
                .. "long week before " .. he(m) .. " can hold a cup, but the letters come back aboard.")
        end
        gift(m, "ostrel_letters")
        say("Every letter is addressed to someone who was already dead when it was written.")
        say("The Duvi reads them all, one by one, in the quiet hours. Somebody should.")
    else
        say("The farwatch taps the pods' fuel cells one by one. The dead do not mind.")
        fuel(12)
        say("The hatches are closed again behind them, and the letters left where they were written.")
    end
    blank()
    say("The wind goes on across the ice, and the pods sing in it, a low note each.")
    finish()
end)
