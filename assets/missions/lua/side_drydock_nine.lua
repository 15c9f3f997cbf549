-- Drydock Nine: the repair yard built for the fleet, ready all these years and never used.
return run(function()
    head("DRYDOCK NINE")
    sys("COMMS", "YARD NINE READY. SHIPS EXPECTED: 5. SHIPS SERVICED: 0. STATE YOUR CHARTER.")
    say("The yard is a cage of girders a kilometre long, its cranes folded like sleeping birds. Racks of "
        .. "hull plate stand wrapped in foil, each stencilled with the name of a ship that never came.")
    local v = named("Vorirov Oziv")
    if v >= 0 then
        say(cname(v) .. " runs " .. their(v) .. " chrome hand along a rack: \"Same welds as ours. Same shift, "
            .. "maybe. They built this for the fleet and shipped it out ahead.\"")
    end
    local o = named("Oren Kaskel")
    if o >= 0 then
        say(cname(o) .. " is already filling " .. their(o) .. " pockets with small bright parts, "
            .. "and promises to give them back.")
    end
    say("The yard asks for payment in organics for its recyclers. It does not take no kindly.")
    say("How does the Duvi use the yard?")
    local price = msnMgr:getDiffScale(12, 9, 6)
    local a = ask({ { text = "Trade food for repairs (needs " .. price .. " food)", locked = ship:getFood() < price },
                    "Talk the yard's systems round", "Strip its engine spares" })
    if a == 1 then
        food(-price)
        say("The cranes unfold. For a day the Duvi hangs in the cage while new plate goes on her hull.")
        hull(30)
        shields(20)
    elseif a == 2 then
        local e = eng()
        say(cname(e) .. " plugs into the yard's old mind and tries to convince it the Duvi is the fleet.")
        if check(e, "mental", 9, { "Mechanic" }, { "Distracted" }) then
            say("SHIP SERVICED: 1, says the yard, and sounds pleased. The cranes work all night for nothing.")
            hull(30)
        else
            say("CHARTER NOT RECOGNISED. The cranes swing shut on the Duvi's flank before you can back out.")
            hull(-5)
            if ENDED then return end
            say("The yard locks its gates behind you.")
        end
    else
        local e = eng()
        say(cname(e) .. " cuts the foil from a crate of drive parts meant for the Caskwright and fits what "
            .. "fits.")
        engine(0.003, "Drydock Nine spares")
        gift(e, "drydock_rivet")
    end
    blank()
    say("Behind you the yard folds its cranes again, and goes on waiting for the fleet.")
    finish()
end)
