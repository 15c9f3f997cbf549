-- Singing Stones: spires the wind plays like a choir, and the voices the farwatch hears in them.
return run(function()
    head("SINGING STONES")
    sys("SCAN", "Rock spires, hollow, 20 to 60 m. Wind steady. Audio: harmonic, no source.")
    say("The spires stand in a ring on the plain, riddled with holes the wind has worn. As the shuttle "
        .. "lands the wind rises, and the stones begin to sing: long low chords, then something like words.")
    say("Every member of the farwatch hears a different voice, and none of them wants to say whose.")
    say("Night is falling. What does the farwatch do?")
    local a = ask({ "Listen through the night", "Record the song" })
    if a == 1 then
        say("The farwatch sits in the ring of stones as the dark comes down, and listens.")
        local kept = {}
        each(function(n)
            if check(n, "social", 7, { "Empathic", "Observant" }, { "Xenophobic" }) then
                gift(n, "singing_stone")
                kept[#kept + 1] = cname(n)
            elseif charMgr:getCharTrait(n, "Xenophobic") then
                say(cname(n) .. " hears the voice say " .. their(n) .. " name, and runs for the shuttle and "
                    .. "locks the hatch.")
            else
                say(cname(n) .. " hears only wind, in the end, and sleeps.")
            end
        end)
        if #kept == 1 then
            say(kept[1] .. " listens until dawn, and in the morning picks up a small stone that hums in the hand.")
        elseif #kept > 1 then
            local last = table.remove(kept)
            say(table.concat(kept, ", ") .. " and " .. last .. " listen until dawn. In the morning each picks up "
                .. "a small stone that hums in the hand.")
        end
    else
        local l = lead()
        say(cname(l) .. " sets microphones around the ring and records the whole night's song.")
        if has("earth_archive") then
            say("Played back aboard, one phrase of it matches a recording in Earth's archive: a lullaby, "
                .. "note for note, sung in a language nobody here has spoken for two hundred years.")
            say("The Duvi cannot explain it, and does not play the recording again.")
        else
            say("Played back aboard it is only wind in stone, beautiful and empty.")
        end
        gift(l, "singing_stone")
    end
    blank()
    say("The stones sing on as the shuttle lifts, and then the wind drops and they are still.")
    finish()
end)
