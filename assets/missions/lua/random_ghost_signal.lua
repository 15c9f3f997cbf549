-- Ghost Signal: the Caskwright's last words, on a loop with the end missing.
return run(function()
    head("GHOST SIGNAL")
    sys("COMMS", "Old fleet channel. A voice, compressed, on a short loop.")
    say("\"...we have found them. They are not what we--\" Then a click, and it begins again.")
    sys("COMMS", "Call sign in the header: the Caskwright, fifth ship of the fleet.")
    say("Nobody in the mess speaks while it plays.")
    say("Do you listen to the whole loop?")
    local a = ask({ "Listen to the whole loop", "Filter it out" })
    if a == 1 then
        local x = best("social")
        say(cname(x) .. " listens all night, and copies it out word by word. The end is missing in every copy.")
        gift(x, "ghost_tape")
    else
        say("The channel goes quiet. The crew does not ask you to turn it back on.")
    end
    finish()
end)
