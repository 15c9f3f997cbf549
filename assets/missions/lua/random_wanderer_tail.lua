-- Tail of the Wanderer: ice the object left behind it.
return run(function()
    head("TAIL OF THE WANDERER")
    sys("SENSORS", "Ice crystals on every side. The Wanderer passed this way a year ago.")
    say("The hull ticks softly as the ice strikes it. Every crystal is older than Earth.")
    say("Do you open the scoops?")
    local a = ask({ "Scoop the tail", "Steer clear" })
    if a == 1 then
        say("The scoops fill with ice from another sun.")
        fuel(12)
        if not research("transsolarobject") then
            say("The ice tells Dovir's questions nothing new.")
        end
    else
        say("The Duvi steers out of the tail and leaves the ice where it lies.")
    end
    finish()
end)
