-- The Long Quiet: the loneliest member of the crew has stopped talking.
return run(function()
    head("THE LONG QUIET")
    local x = worst("social")
    say(cname(x) .. " has not spoken to anyone in three days.")
    say(cname(x) .. " eats alone, sleeps at odd hours, and sits at the aft window looking back the way "
        .. "the Duvi came.")
    local voz = named("Vozude Zavuzar")
    if voz >= 0 and voz ~= x then
        say(cname(voz) .. " talks twice as loud at dinner, to fill the quiet where " .. cname(x)
            .. " used to sit.")
    end
    say("What do you do?")
    local a = ask({ "Send someone to talk", "Give " .. pname(x) .. " work", "Leave " .. pname(x) .. " alone" })
    if a == 1 then
        -- Whoever listens best, and never the silent one. Sefa took calls from the drowning cities
        -- for years, and walks these corridors at night herself.
        local sefa = named("Sefa Marrow")
        local h = withTrait("Counselor")
        if sefa >= 0 and sefa ~= x then h = sefa end
        if h < 0 or h == x then h = withTrait("Empathic") end
        if h < 0 or h == x then h = best("social") end
        if h == x and alive() >= 2 then h = other(x) end
        if h == sefa then
            say(cname(h) .. " takes two cups of tea to the aft window: \"I walk the outer corridors at "
                .. "night. I know this window.\"")
        end
        if h == x then
            say("There is nobody else to send. You talk to " .. cname(x) .. " yourself, for hours.")
            say("Some of it, you think, gets through.")
        elseif check(h, "social", 8, { "Counselor", "Empathic" }, { "Loner" }) then
            say(cname(h) .. " sits down beside " .. cname(x) .. " and says nothing at all for an hour.")
            say("The next morning " .. cname(x) .. " is back in the mess, talking.")
        else
            say(cname(h) .. " tries, and is not heard. The silence lasts for days.")
        end
    elseif a == 2 then
        say(cname(x) .. " spends a week rewelding the hull seams, and comes back a little louder.")
        hull(5)
    else
        say("You leave " .. cname(x) .. " be. The quiet goes on.")
        if charMgr:getCharTrait(x, "Addicted") and has("med_cache") then
            say("When it ends, the medical cache is open and empty.")
            take("med_cache")
        end
    end
    finish()
end)
