-- The Sunken Lander: a Penumbel lander under a frozen lake, and what its log says of the fourth ship.
return run(function()
    head("THE SUNKEN LANDER")
    sys("SCAN", "Metal mass under 30 m of water, 2 m of ice. Transponder: PENUMBEL LANDER 2. Power: trace.")
    say("The lake is frozen clear as glass. Lying on your belly on the ice you could see it: a lander on "
        .. "its side in the silt, its hatch open, its bell still hanging at the bow.")
    say("Its log computer answers a ping, faintly, through the water and the ice.")
    say("How does the farwatch reach it?")
    local a = ask({ "Dive to it", "Read its log from the surface" })
    if a == 1 then
        local m = med()
        say("The farwatch cuts a hole in the ice, and " .. cname(m) .. " goes down on a line into the dark water.")
        if check(m, "physical", 10, { "Athlete", "Tough", "Cephalopod" }, { "Weak" }) then
            say(cname(m) .. " reaches the lander, pulls its log core and its fuel cells, and cuts the bell free.")
            fuel(15)
            gift(m, "lander_bell")
            give("penumbel_log")
            say("The log is the Penumbel's own: the fourth ship turned back toward Earth to see what was left. "
                .. "The Caskwright went on alone.")
        else
            say("Halfway down the cold takes " .. cname(m) .. "'s hands, and the line goes slack.")
            -- Kesh carries anyone who falls, and is at home in the water.
            local kesh = named("Kesh Lumari")
            local r = -1
            each(function(n)
                if r < 0 and n ~= m and charMgr:getCharTrait(n, "Strong") then r = n end
            end)
            if kesh >= 0 and kesh ~= m then
                say(cname(kesh) .. " goes into the hole after " .. him(m) .. " with no line at all, eight arms "
                    .. "and no hurry, and comes up holding " .. cname(m) .. " close, blue and coughing, and alive.")
            elseif r >= 0 then
                say(cname(r) .. " hauls on the line hand over hand until " .. cname(m) .. " comes up through "
                    .. "the hole, blue and coughing, and alive.")
            else
                injure(m, "<charName> dived under the ice of a nameless moon to ring a drowned ship's bell, "
                    .. "and stayed with it.")
                if ENDED then return end
            end
        end
    else
        local e = eng()
        say(cname(e) .. " lays an antenna flat on the ice and coaxes the lander's computer to talk.")
        if check(e, "mental", 8, {}, {}) then
            give("penumbel_log")
            say("The log comes up a line at a time. The Penumbel turned back toward Earth to see what was "
                .. "left. The Caskwright went on alone.")
        else
            say("The answer comes back as static, and then not at all.")
        end
    end
    if not has("penumbel_log") then
        blank()
        say("The hole in the ice is already freezing over behind you.")
    end
    finish()
end)
