-- Pulsar Lighthouse: an airless moon in the beam of a dead star that keeps perfect time.
return run(function()
    head("PULSAR LIGHTHOUSE")
    sys("SCAN", "Pulsar period 25 ms. Surface dose high but survivable in suits, for a day.")
    say("The moon is grey and pocked and flickers. Forty times a second the pulsar's beam crosses it, and "
        .. "every shadow on the ground blinks with it, like a film running slightly too slow.")
    say("The rock here has soaked up that beam for a billion years and grown hard against it.")
    say("The farwatch has one day on the surface. What is it for?")
    local a = ask({ "Time the pulses from the surface", "Mine the radiation-hardened rock" })
    if a == 1 then
        local e = eng()
        say(cname(e) .. " sets up a receiver on the highest ridge and starts counting the dead star's heartbeat.")
        if not check(e, "mental", 8, { "Scientist", "Observant" }, { "Distracted" }) then
            say("The first day's count wanders. " .. cname(e) .. " insists on another, and the farwatch "
                .. "eats while it waits.")
            food(-M())
        end
        say("The count comes true at last: the pulse does not drift by a millionth of a second.")
        if research("neutronstar") == nil then
            say("Dovir's neutron-star questions are answered already. The receiver's spare cells go in the tanks.")
            fuel(3)
        end
        gift(e, "pulsar_metronome")
        say(cname(e) .. " builds a little clock from the receiver's parts, set to the pulsar's beat.")
    else
        local m = med()
        say(cname(m) .. " breaks rock in the flickering light, loading the sled slab by slab.")
        if check(m, "physical", 8, { "Strong", "Tough" }, { "Weak" }) then
            shields(10)
            say("The slabs go into the Duvi's shield lattice. They drink the beam as they drank it on the moon.")
        else
            shields(5)
            say(cname(m) .. " works too long in the beam, and comes back with a burn down one side of "
                .. their(m) .. " face and half a sled.")
        end
    end
    blank()
    say("Behind you the moon goes on blinking, as it did long before anyone came to count.")
    finish()
end)
