-- Plasma Wake: a front strong enough to push a ship, for a crew that dares to ride it.
return run(function()
    head("PLASMA WAKE")
    sys("SENSORS", "A plasma front is passing. Pressure enough to move a ship this size.")
    say("With its fields set right, a ship might ride a storm instead of hiding from it.")
    say("Do you ride it?")
    local a = ask({ "Ride the wake", "Let it pass" })
    if a == 1 then
        local x = best("mental")
        say(cname(x) .. " sets the Duvi's fields to catch the front like a sail.")
        if check(x, "mental", 9, { "Mechanic", "Lucky" }, { "Reckless" }) then
            say("The front takes hold of the ship and throws her forward.")
            if not research("coronalmassejection") then
                say("The Duvi already knows how to sail a storm. This time she just does it.")
            end
            fuel(8)
        else
            say("The front catches the fields wrong and shakes the ship end to end.")
            storm(10)
        end
        if ENDED then return end
    else
        say("The front flows past the Duvi and on into the dark.")
    end
    finish()
end)
