-- params: @RequestNum varchar(20), @AntibioticCode varchar(20), @SusceptCode varchar(2), @OrganismNo varchar(1), @Zone varchar(50)
-- One susceptibility code of an antibiotic for one organism, with its zone of inhibition.
INSERT INTO tbLabResultCSCodes (RequestNum, AntibioticCode, OrganismNo, SusceptCode, Zone)
VALUES (@RequestNum, @AntibioticCode, @OrganismNo, @SusceptCode, @Zone)
ON CONFLICT (RequestNum, AntibioticCode, OrganismNo) DO UPDATE SET
    SusceptCode = excluded.SusceptCode, Zone = excluded.Zone;
