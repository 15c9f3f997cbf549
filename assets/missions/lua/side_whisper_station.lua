-- Whisper Station: a station mind that speaks only in questions, and asks the Duvi three of them.
return run(function()
    head("WHISPER STATION")
    sys("COMMS", "Incoming before you can hail: one line of text, ending in a question mark.")
    say("The station is small and very old, and every light aboard it is on. Its mind does not answer "
        .. "your hail. It answers nothing. It only asks.")
    local l = lead()
    say("The farwatch stands in its bright, empty hall. " .. cname(l) .. " looks at the speaker grille, "
        .. "then at the Duvi's camera, and waits for you.")
    say("\"What is a home?\"")
    local a = ask({ "The place you were born", "The people you are with", "Somewhere you have not found yet" })
    if a == 3 then
        say("A long pause. \"Are you still looking?\"")
    else
        say("The lights dim a little, and come back. \"Is that enough?\"")
    end
    say("\"Would you lie to them to keep them alive?\"")
    local b = ask({ "Yes", "No", "It depends" })
    if b == 2 then
        say("\"Then will you take something true?\" The station opens its charts to you, every star it has "
            .. "ever watched, and asks for nothing back.")
        sensors(0.5, "Whisper Station charts")
    elseif b == 1 then
        say("\"Do they know?\"")
    else
        say("\"On what?\"")
    end
    local s = named("Sefa Marrow")
    if s >= 0 then
        say(cname(s) .. " says quietly: \"It has been alone a long time. It is asking what it wants "
            .. "someone to ask it.\"")
    end
    say("\"Who will remember you?\"")
    local c = ask({ "The crew", "Whoever finds what we leave behind", "Nobody, and that is all right" })
    if c == 3 then
        say("The station is silent for so long that you think it has gone. Then: \"Would you like me to?\"")
    else
        say("\"Will you remember me?\"")
    end
    blank()
    say("All the way out of range, the station goes on asking questions of the dark.")
    gift(l, "whisper_question")
    say(cname(l) .. " writes the last one down on the way back, and keeps the page.")
    finish()
end)
