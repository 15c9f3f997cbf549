-- The Courier: Earth's mail, still flying to a ship that will never read it.
return run(function()
    head("THE COURIER")
    sys("COMMS", "Automatic hail. Earth Postal Service drone 1184, route: colony ship Ostrel.")
    say("It is decades late and has no idea. Its mailbag is full.")
    say("Earth never heard from the Ostrel again. Its crew will never read these letters. The Duvi could.")
    say("What do you do?")
    local a = ask({ "Open the mailbag", "Let it fly on to the Ostrel" })
    if a == 1 then
        local x = anyone()
        say(cname(x) .. " reads one letter, from a mother to her son, and keeps it.")
        gift(x, "undelivered_letter")
    else
        say("The drone flies on along the Ostrel's old course, and will follow it until its batteries die.")
    end
    finish()
end)
