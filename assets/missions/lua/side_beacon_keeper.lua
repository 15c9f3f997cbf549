-- Beacon Keeper: a small robot that has kept a route beacon lit for ships that never came.
return run(function()
    head("BEACON KEEPER")
    say("On a bare hill of a bare moon stands a mast with a lamp at the top, blinking the fleet's route "
        .. "code into the dark: DRAKE 77, THIS WAY.")
    sys("SCAN", "One machine at the foot of the mast. Beacon fuel: nine years left.")
    say("The keeper is the size of a dog, with one arm and a polishing cloth. It has polished the lamp "
        .. "every day for forty years.")
    say("A path is worn into the rock from the mast to the top of the hill. Each day it walks up "
        .. "there to look for ships, and back.")
    sys("COMMS", "WELCOME. YOU ARE THE FIRST. ARE THE OTHERS COMING?")
    say("It waits for an answer. What do you advise?")
    local a = ask({ "Relieve it of duty", "Tell it ships will still come", "Take the beacon's power" })
    local l = lead()
    if a == 1 then
        say(cname(l) .. " tells it that the fleet has passed, and that it can rest.")
        sys("COMMS", "UNDERSTOOD. THANK YOU.")
        say("It climbs the mast one last time, unscrews the lamp and brings it down to " .. cname(l) .. ".")
        gift(l, "keeper_lamp")
        say("Then it opens its tank and pumps what is left into the shuttle.")
        fuel(12)
        say("When the shuttle lifts, the keeper is sitting at the top of the hill, looking at nothing "
            .. "in particular.")
    elseif a == 2 then
        say(cname(l) .. " tells it that others will come, one day, and that the light matters.")
        sys("COMMS", "UNDERSTOOD. I WILL KEEP IT LIT.")
        give("keeper_kept")
        say("It goes back to polishing the lamp before the shuttle has closed its hatch.")
        say("The Duvi logs the beacon on its charts, for whoever comes after.")
    else
        say("The farwatch unbolts the beacon's fuel tank. The lamp flickers, and goes out.")
        fuel(18)
        say("The keeper polishes the dark lamp. It does not stop.")
        local x = withTrait("Empathic")
        if x >= 0 then
            say(cname(x) .. ": \"It waited all those years for us. We could have left it the light.\"")
        end
    end
    finish()
end)
