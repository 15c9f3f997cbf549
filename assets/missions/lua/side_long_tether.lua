-- The Long Tether: a fallen space elevator whose counterweight still hangs, with full tanks, far overhead.
return run(function()
    head("THE LONG TETHER")
    sys("SCAN", "Cable anchored at 12 km altitude. Counterweight station: tanks pressurised. Colony: no life.")
    say("When the elevator snapped, most of the cable fell around the world's waist like a dropped "
        .. "necklace. One end still climbs from the ruined town into the haze, held up by a balloon "
        .. "station that never came down.")
    say("The station's tanks read full. The colony that filled them is gone.")
    local v = named("Voriv Oruzez")
    if v >= 0 then
        say(cname(v) .. " cranes " .. their(v) .. " neck back until the cable vanishes: \"Twelve kilometres. "
            .. "I have never climbed anything that tall. Nobody has.\"")
    end
    say("How does the farwatch get at the tanks?")
    local a = ask({ "Climb to the tanks", "Cut the cable and drop the counterweight" })
    if a == 1 then
        local m = med()
        say(cname(m) .. " clips onto the cable and starts up, hand over hand, into the thinning air.")
        if check(m, "physical", 9, { "Athlete", "Strong" }, { "Weak", "Reckless" }) then
            say("A day later " .. cname(m) .. " rides the fuel line down from the top, grinning behind "
                .. their(m) .. " mask, a bolt from the station in one fist.")
            fuel(18)
            gift(m, "tether_bolt")
        else
            say("Near the top a clamp gives. " .. cname(m) .. " drops down the cable until the safety line "
                .. "snaps taut against a girder, and hangs there, not moving.")
            local kesh = named("Kesh Lumari")
            if kesh >= 0 and kesh ~= m then
                say(cname(kesh) .. " goes up the cable after " .. him(m) .. ", hand over hand over hand, and "
                    .. "carries " .. cname(m) .. " down on " .. their(kesh) .. " back. Nothing is broken that "
                    .. "will not mend.")
                blank()
                say("The tanks stay where they are, very high up.")
                finish()
                return
            end
            injure(m, "<charName> fell from the Long Tether, a long way, onto a world that had already lost "
                .. "everyone.")
            if ENDED then return end
        end
    else
        local e = eng()
        say(cname(e) .. " sets charges at the anchor and works out where twelve kilometres of cable will land.")
        if check(e, "mental", 8, { "Mechanic" }, {}) then
            say("The counterweight comes down into the dry lake bed, exactly where " .. cname(e)
                .. " said it would, and most of the tanks survive.")
            fuel(9)
        else
            say("The counterweight lands on the town instead. The farwatch salvages what it can from the crushed "
                .. "tanks.")
            fuel(3)
        end
    end
    blank()
    say("The world turns below, wearing its broken necklace.")
    finish()
end)
