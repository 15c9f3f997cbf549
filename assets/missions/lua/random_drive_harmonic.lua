-- Drive Harmonic: the drive sings, and the farwatch decides how to silence it.
return run(function()
    head("DRIVE HARMONIC")
    sys("ENGINE", "A resonance in the drive coils. Rising a tone an hour.")
    say("Everyone aboard can hear it now: a high clear note from the engine bay, like a finger on a glass.")
    say("It can be tuned out in flight, by a steady hand, or the drive can be shut down and rebuilt.")
    say("What do you do?")
    local a = ask({ "Retune it in flight",
                    { text = "Shut down and rebuild (needs 2 fuel)", locked = ship:getFuel() < 2 } })
    if a == 1 then
        local x = best("mental")
        say(cname(x) .. " opens the coil housing while the drive is still running.")
        if check(x, "mental", 9, { "Mechanic" }, { "Distracted" }) then
            say("The note falls, and falls, and stops. The drive runs sweeter than before.")
            engine(0.003, "retuned drive harmonic")
        else
            say("The note stops with a crack. Something in the coils will never be quite right.")
            engine(-0.003, "drive harmonic damage")
        end
    else
        say("The Duvi coasts while the farwatch takes the coils apart and puts them back together.")
        fuel(-2)
    end
    say("The engine bay is quiet again.")
    finish()
end)
