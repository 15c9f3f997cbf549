-- Occultation Station: a survey station that timed the Wanderer against the stars, until its telescope stuck.
return run(function()
    head("OCCULTATION STATION")
    sys("DOCK", "Docked. Station log: 14,602 occultations recorded. Last entry eleven years ago.")
    say("Every time the Wanderer crossed in front of a star, the star blinked out for a moment, and the "
        .. "station wrote down the moment. From the blinks it drew the Wanderer's shape, a line at a time.")
    say("Eleven years ago the telescope's mount seized. The station has gone on waking every night "
        .. "since, finding it stuck, and going back to sleep.")
    say("What does the farwatch do for it?")
    local a = ask({ "Restart the telescope", "Copy the station's logs", "Leave" })
    while a == 1 do
        local e = eng()
        if check(e, "mental", 8, { "Mechanic", "Scientist" }, { "Distracted" }) then
            say(cname(e) .. " frees the mount a degree at a time. That night the station wakes, turns, and "
                .. "catches a star blinking out.")
            if research("transsolarobject") == nil then
                say("Dovir's questions about the Wanderer are answered already. The station's spare cells "
                    .. "go in the tanks.")
                fuel(3)
            end
            break
        end
        say("The mount will not move for " .. cname(e) .. ", and the station goes back to sleep.")
        say("What else can the farwatch do here?")
        a = askAgain()
    end
    if a == 2 then
        sensors(0.25, "occultation logs")
        say("Thirty years of blinks stream into the Duvi. Your own charts of the sky grow a little sharper.")
    elseif a == 3 then
        say("You undock quietly. Tonight the station will wake, find itself stuck, and sleep again.")
    end
    blank()
    say("The station falls behind, still pointed where the Wanderer was.")
    finish()
end)
