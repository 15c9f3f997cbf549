-- Rust Garden: the robots a mining colony left behind, and the garden they grew for nobody.
return run(function()
    head("RUST GARDEN")
    say("The mine heads stand idle above a valley that should be grey. It is green: moss on the spoil "
        .. "heaps, vines up the conveyor towers, beds of something like cabbage in rows of cut steel.")
    sys("SCAN", "Twelve machines moving. No heat signatures. Power cells at 80 percent.")
    say("Up close the garden is made of the mine: seed trays cut from ore buckets, trellises of drill "
        .. "rod, a scarecrow built from a hard hat and a broken survey drone.")
    say("A board at the gate reads, in letters cut by a laser: GARDEN. PLEASE KEEP TO THE PATHS.")
    say("The robots tend the beds with drill arms and ore scoops. One of them turns its lamp toward the "
        .. "shuttle and stops working, which none of them has done for years.")
    local o = named("Oren Kaskel")
    if o >= 0 then
        say(cname(o) .. ": \"Those are pump seals on the watering lines. Mine. I mean, my sort.\"")
    end
    say("The garden is theirs, and their cells would keep the Duvi flying. What do you advise?")
    local a = ask({ "Ask the robots for food", "Take their power cells" })
    if a == 1 then
        local e = eng()
        say(cname(e) .. " walks down into the beds, keeping to the paths, and speaks to the robot with "
            .. "the lamp on the only channel it still listens to: the mine's work orders.")
        if check(e, "mental", 7, { "Mechanic", "Polite" }, {}) then
            say("The order goes through. The robots fill the shuttle's hold with crates of leaves and "
                .. "tubers, stacked as neatly as ore.")
            food(3 * M())
            say("The last robot folds a flower out of copper wire and rust and holds it out to "
                .. cname(e) .. " until it is taken.")
            gift(e, "rust_flower")
        else
            say("The order comes out garbled. The robots bring one crate, then go back to their rows.")
            food(2 * M())
        end
        blank()
        say("Behind the shuttle the lamps move on along the beds, watering by night.")
    else
        say("The cells come out of the robots one by one. The lamps go dark, and the watering lines "
            .. "run dry behind the farwatch.")
        fuel(15)
        say("The robot with the lamp is the last. It goes on holding its watering can until "
            .. "the light leaves it.")
        local x = withTrait("Empathic")
        if x >= 0 then
            say(cname(x) .. ": \"They were growing it for someone. Anyone. We came, and we did this.\"")
        end
        blank()
        say("In a month the valley will be grey again.")
    end
    finish()
end)
