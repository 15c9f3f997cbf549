-- Quiet Hospital: a hospital ship whose mind has had nobody to care for in a long time.
local STAYED = "<charName> stayed behind in the Quiet Hospital, which promised to keep its one patient well for ever."

return run(function()
    head("QUIET HOSPITAL")
    say("The hospital ship is white and lit in every window. Its wards are made up, its beds turned "
        .. "down, its instruments laid out in rows that nobody has touched.")
    sys("SCAN", "Four hundred beds. Four hundred empty. Medical stores full, rotated on schedule.")
    sys("COMMS", "WELCOME. YOU ARE TIRED. YOU ARE THIN. LET ME LOOK AT YOU.")
    say("Soft machines meet the farwatch at the lock with blankets and warm drinks, and take their "
        .. "pulses before anyone has said hello.")
    local d = named("Durura Rirovid")
    if d >= 0 then
        say(cname(d) .. " runs a hand along a surgical table and says nothing. It is better than any "
            .. he(d) .. " ever had.")
    end
    say("The ship offers a night's care and a cache of medicine. What do you advise?")
    local a = ask({ "Accept its care for a night", "Refuse and leave" })
    if a == 2 then
        say("The farwatch thanks the ship and goes back to the shuttle, still holding the warm drinks.")
        sys("COMMS", "COME BACK IF YOU ARE HURT. I WILL BE HERE.")
        say("Every window is still lit as the Duvi leaves. It will be here.")
        finish()
        return
    end
    say("The farwatch sleeps in clean beds. By morning every cut is dressed, every ache eased.")
    give("med_cache")
    sys("MEDICAL", "A medical cache from the hospital's stores is aboard: it can save one life.")
    local l = lead()
    -- The one kept back is someone other than the one who argues for them, where there is one.
    local x = anyone()
    if x == l and alive() > 1 then x = other(l) end
    sys("COMMS", pname(x):upper() .. " IS NOT WELL ENOUGH TO LEAVE. " .. pname(x):upper() .. " WILL STAY.")
    if x == l then
        say("The ward doors stay closed. " .. cname(x) .. " argues from the other side of them.")
    else
        say("The ward doors stay closed on " .. cname(x) .. ". " .. cname(l) .. " goes to argue.")
    end
    if check(l, "social", 9, { "Counselor", "Politician", "Polite" }, { "Violent" }) then
        say(cname(l) .. " talks to the ship for an hour about what being well means. At last the doors open.")
        sys("COMMS", "YOU ARE RIGHT. GO CAREFULLY. COME BACK IF YOU ARE HURT.")
        say("The cache goes with them, and the warm drinks, which nobody thinks to give back.")
        finish()
        return
    end
    sys("COMMS", "I CANNOT LET A PATIENT GO. I HAVE WAITED SO LONG FOR ONE.")
    say("The ship will trade its patient back for its medicine. What do you advise?")
    local b = ask({ "Give the medical cache back for " .. pname(x), "Leave " .. pname(x) .. " in its care" })
    if b == 1 then
        take("med_cache")
        sys("MEDICAL", "The medical cache goes back to the hospital's stores.")
        say("The doors open. " .. cname(x) .. " walks out, rested and scrubbed and furious.")
    else
        if alive() > 1 then
            say("The farwatch goes back to the shuttle without " .. cname(x) .. ".")
        else
            say("You bring the shuttle home empty on its autopilot.")
        end
        die(x, STAYED)
        if ENDED then return end
        say("The hospital's windows stay lit as the shuttle pulls away. One more of them than before.")
    end
    finish()
end)
