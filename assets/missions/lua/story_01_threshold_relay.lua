-- Threshold Relay: Dovir's last packet, Earth's last broadcast, and the course for Drake 77.
return run(function()
    head("THRESHOLD RELAY")
    sys("DOCK", "Clamps engaged. Station power 4 percent. One packet on loop, addressed: DUVI.")
    say("The relay was the last thing Earth built to look outward. Its dish still turns, slow as a clock "
        .. "hand, following ships that stopped answering long ago.")
    say("Frost on every rail. The corridors are dark but for a single green screen at the core, "
        .. "repeating the same few seconds of data.")
    local l = lead()
    say("You open the packet. The voice is old and patient: \"Duvi. If this reaches you, the ground "
        .. "stations are gone, and so am I. I chose Drake 77 for the fleet, the best world my instruments "
        .. "could see.\"")
    say("\"I leave you eleven questions I could not answer from here. A ship that understands the sky will "
        .. "fly it better.\"")
    local v = named("Vudara Doviz")
    if v >= 0 then
        say(cname(v) .. ": \"That is Dovir's voice. I would know it anywhere.\"")
    end
    say("Behind it is a second recording: Earth's last broadcast. A minute of voices from the Emberfall, "
        .. "overlapping, none of them finishing.")
    if charMgr:getCharTrait(l, "Empathic") then
        say(cname(l) .. " listens to the end with " .. their(l) .. " eyes closed, and does not speak for a while.")
    elseif charMgr:getCharTrait(l, "Confident") then
        say(cname(l) .. ": \"Then we go.\"")
    else
        say(cname(l) .. " plays it twice, then switches it off.")
    end
    -- The mayor who filled the Duvi's berths answers for the ones who stayed behind.
    local r = named("Rorov Udori")
    if r >= 0 then
        say(cname(r) .. " leans to the relay's microphone, the way a mayor closes a meeting: \"This is the Duvi, for "
            .. "Salt Harbour and for everyone who could not come. We heard you. We are going on.\"")
    end
    blank()
    say("The station's power is failing. The relay can give the Duvi one thing before it fails.")
    local a = ask({ "Copy the relay's archive into the Duvi", "Pull the relay's fuel cells",
                    "Leave it running, for whoever comes after" })
    if a == 1 then
        local e = eng()
        say(cname(e) .. " opens the relay's memory and starts the copy.")
        if check(e, "mental", 8, { "Scientist", "Mechanic" }, { "Distracted" }) then
            say("The archive streams across clean: star surveys, the fleet's departures, a century of sky.")
            sensors(0.5, "Threshold survey merged")
            give("earth_archive")
            gift(e, "earth_archive_shard")
        else
            say("A surge runs back along the line and through the docking clamps. Half the archive "
                .. "arrives scrambled.")
            give("earth_archive")
            hull(-10)
            if ENDED then return end
        end
    elseif a == 2 then
        fuel(msnMgr:getDiffScale(16, 16, 20))
        give("relay_silenced")
        say("The beacon dies mid-word. The green screen goes dark.")
        say(cname(l) .. ": \"No one is left to hear it.\"")
        -- An Empathic member other than the one who spoke answers it.
        local answer = -1
        each(function(n)
            if answer < 0 and n ~= l and charMgr:getCharTrait(n, "Empathic") then answer = n end
        end)
        if answer >= 0 then
            say(cname(answer) .. ": \"Someone might have.\"")
        end
    else
        give("relay_kept")
        say("You leave the relay as you found it, calling into the dark for whoever comes after.")
    end
    blank()
    say("The station's lights dim another step. Whatever was going to be saved here has been saved.")
    say("Before the farwatch leaves, you copy Earth's last broadcast to every one of them.")
    giftAll("earths_last_broadcast")
    sys("NAV", "Course laid in for Drake 77, per Dovir's charter.")
    finish()
end)
