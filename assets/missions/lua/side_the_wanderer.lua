-- The Wanderer: landing on the object that travels between suns, for the few days it passes close.
return run(function()
    head("THE WANDERER")
    sys("NAV", "Object length 400 m, tumbling once every seven hours. Escape speed: a brisk walk.")
    say("It is long and dark and turning end over end, a splinter of another sun's making. Jets of vapour "
        .. "break from its sunward side as it warms for the first time in a million years.")
    say("In three days it will be going too fast to catch, and it will not come back.")
    local v = named("Voriv Oruzez")
    if v >= 0 then
        say(cname(v) .. ": \"Escape speed of a brisk walk. I could jump off it. I could jump off it and "
            .. "come back down.\"")
    end
    say("How close does the farwatch go?")
    local a = ask({ "Land and drill", "Orbit and scan" })
    if a == 1 then
        local m = med()
        say(cname(m) .. " goes down on a tether and anchors the drill into the tar-black crust.")
        if check(m, "physical", 9, { "Strong", "Athlete", "Tough" }, { "Reckless", "Weak" }) then
            say("The core comes up clean: ice, and in the ice, dark threads of something.")
            if research("transsolarobject") == nil then
                say("Dovir's questions about the Wanderer are answered already. The core melts into the tanks.")
                fuel(3)
            end
            fuel(12)
            gift(m, "wanderer_ice")
        else
            say("A jet of vapour breaks under the anchor. The tether snaps, and " .. cname(m)
                .. " drifts up off the surface, turning slowly.")
            local r = -1
            each(function(n)
                if r < 0 and n ~= m and (charMgr:getCharTrait(n, "Strong") or charMgr:getCharTrait(n, "Athlete")) then
                    r = n
                end
            end)
            if r >= 0 then
                say(cname(r) .. " jumps after " .. him(m) .. " on the last of the line, catches a boot, and "
                    .. "hauls them both back down.")
            else
                -- Nobody can reach a member adrift, so no medicine brings one back.
                die(m, "<charName> drifted away from the Wanderer as it left the sun, and travels with it "
                    .. "between the stars now.")
                if ENDED then return end
            end
        end
    else
        say("You match its tumble from a kilometre out and point every instrument the Duvi has at it.")
        if research("transsolarobject") == nil then
            say("Dovir's questions about the Wanderer are answered already. The scan's spare power goes back "
                .. "to the tanks.")
            fuel(3)
        end
    end
    blank()
    say("The Wanderer goes on toward the dark between the stars, faster every hour.")
    finish()
end)
