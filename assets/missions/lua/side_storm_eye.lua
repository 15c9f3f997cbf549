-- Eye of the Storm: a research station riding the calm at the centre of a giant storm.
return run(function()
    head("EYE OF THE STORM")
    say("A storm larger than Earth turns on the face of the gas giant. At its centre is a hole of "
        .. "still air, and in the hole floats a station under a balloon of silver skin.")
    sys("SCAN", "Station tanks full: hydrogen, deuterium. Eyewall winds 600 km/h.")
    sys("COMMS", "Automatic log, repeating: \"Eye stable. Crew evacuated. Tanks held for collection.\"")
    say("Seen from above the eyewall is a cliff of cloud thirty kilometres deep, lit from inside by "
        .. "lightning that never stops.")
    local nim = named("Nim Astery")
    if nim >= 0 then
        say(cname(nim) .. " presses " .. their(nim) .. " face to the viewport. \"The wall breathes. "
            .. "Every ninety seconds it opens a little. I can read it.\"")
    end
    say("The eye drifts. Going down means riding it. What do you advise?")
    local a = ask({ "Ride the eye down to it", "Skim the eyewall from above" })
    if a == 1 then
        local e = eng()
        say(cname(e) .. " takes the shuttle down the funnel of the storm, engines fighting the walls.")
        -- A reader of weather calls the gaps in the eyewall before the sensors see them.
        local dc = nim >= 0 and 8 or 10
        if nim >= 0 then
            say(cname(nim) .. " calls the gaps a breath before they open.")
        end
        if check(e, "mental", dc, { "Mechanic", "Lucky" }, { "Reckless" }) then
            say("The shuttle settles on the station's pad in perfect calm. Its tanks drain into the "
                .. "shuttle, and its radar logs into the Duvi.")
            fuel(22)
            sensors(0.25, "storm station radar")
        else
            say("The eye drifts and the wall closes over the shuttle. Lightning walks across the hull.")
            storm(15)
            if ENDED then return end
            say("The shuttle reaches the station battered, and takes what it can before the wall returns.")
            fuel(8)
        end
    else
        say("The Duvi skims the top of the eyewall with its scoops open, taking in hydrogen as it goes.")
        fuel(9)
        say("The station stays below, its tanks full, its log repeating.")
    end
    blank()
    say("The station turns on in its calm, waiting for the storm to end. It will not.")
    finish()
end)
