-- Falling Light: the shining disk of a black hole, where Dovir wanted a probe.
return run(function()
    head("FALLING LIGHT")
    sys("SCAN", "Accretion disk, inner edge 300 km. X-ray flux rising. Do not linger.")
    say("Gas from a torn star spirals down into the dark, hotter with every turn, until it shines "
        .. "brighter than the star did. The shuttle's windows dim themselves to a slit.")
    say("Dovir's notes ask for a measurement from inside that light, taken as close to the fall as a "
        .. "machine can get and still speak.")
    say("What does the farwatch try?")
    local a = ask({ "Drop a sensor buoy into the disk", "Skim the disk's edge for a slingshot",
                    "Leave it to fall" })
    while a == 1 do
        local e = eng()
        if check(e, "mental", 9, { "Scientist", "Mechanic" }, {}) then
            say(cname(e) .. " times the drop to the disk's turning. The buoy falls shining and talks all "
                .. "the way down.")
            if research("blackhole") == nil then
                say("Dovir asked nothing more of black holes. The buoy's spare cells go in the tanks.")
                fuel(3)
            end
            break
        end
        say("The buoy tumbles into the glare and is gone before it sends a word. " .. cname(e)
            .. " swears quietly.")
        say("There was only the one buoy. What now?")
        a = askAgain()
    end
    if a == 2 then
        local e = eng()
        say(cname(e) .. " brings the Duvi round the disk's rim, riding the spin of space itself.")
        if check(e, "mental", 10, { "Mechanic", "Lucky" }, { "Reckless" }) then
            engine(0.004, "disk slingshot")
            say("The Duvi comes out of the turn faster than she went in, and the engines sing for an hour.")
        else
            say("The turn goes wide, into the hot edge of the disk. The hull glows where the gas touches it.")
            storm(15)
            if ENDED then return end
        end
    elseif a == 3 then
        say("You hold the Duvi at a safe distance and watch the light fall. The crew watches with you, "
            .. "without a word, for a long while.")
    end
    blank()
    say("The disk turns on behind you, and everything in it keeps falling.")
    finish()
end)
