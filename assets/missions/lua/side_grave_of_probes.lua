-- Grave of Probes: where Earth's first survey probes came down, one of them Dovir's.
return run(function()
    head("GRAVE OF PROBES")
    say("The plain is dotted with small craters, and in each lies a machine: dish antennas, solar "
        .. "wings, gold foil gone black. Earth sent them out in the decades before the fleet.")
    sys("SCAN", "Forty-one probes. One transmits a carrier tone on Dovir's frequency.")
    say("They were meant to fly past this system. Something here, a dust cloud or a moon's pull, "
        .. "brought them all down in the same place, one after another, over thirty years.")
    say("The oldest are half buried. The newest still has paint on it.")
    local v = named("Vudara Doviz")
    if v >= 0 then
        say(cname(v) .. ": \"That one is ours. Dovir's, I mean. I fed it its first star charts.\"")
        say(cname(v) .. " is already halfway down the shuttle's ramp.")
    end
    say("Dovir's probe lies on its side, its plaque still bolted to the frame. What do you advise?")
    local a = ask({ "Read Dovir's probe", "Scrap the probes for parts" })
    if a == 1 then
        local e = eng()
        say(cname(e) .. " opens the probe's memory housing and coaxes it awake on the shuttle's power.")
        -- Vudara fed this probe its charts: she knows where its memory lies.
        local dc = v >= 0 and 6 or 8
        if check(e, "mental", dc, { "Scientist" }, { "Distracted" }) then
            give("dovir_probe")
            say("Its last raw images show Drake 77, smeared into a crescent, as if seen through a lens. "
                .. "Dovir never saw them: the probe fell here before it could send them.")
            if v >= 0 then
                say(cname(v) .. " looks at them a long time. \"It was so sure. We were all so sure.\"")
            else
                say("The Duvi keeps a copy. Whatever they mean, they are Dovir's, and they came a long way.")
            end
        else
            say("The memory is frost and static. Nothing in it can be read.")
        end
        say(cname(e) .. " unbolts the plaque, a drawing of Earth with an arrow pointing away from it.")
        gift(e, "probe_plaque")
    else
        say("The farwatch strips the old probes of their thrusters and their shielding foil. Earth "
            .. "built them to last, and they have.")
        engine(0.002, "probe salvage")
        shields(5)
        say("Dovir's probe is left as it lay, still calling.")
    end
    blank()
    say("The carrier tone goes on behind the shuttle, calling home to a world that is not there.")
    finish()
end)
